#pragma once
// Rain on roofs and its gutters and rainwater pipes: rainfall intensities and risk factors, the flow off
// an area, the capacities of gutters and pipes, and the capacity factors of long gutters, which the table
// "Fl.csv" of the plug-in's content folder holds by length-to-depth ratio (rows) and fall (columns).

#include "host/TXString.h"

#include <vector>

class SiteDrainage {
public:
    // How wind driving the rain onto a roof enlarges its effective area.
    enum eWindAllowance : int32_t {
        eWindAllowance_None = 0,  // length · width
        eWindAllowance_Slope = 1, // length · (width + height / 2)
        eWindAllowance_Given = 2, // length · a given depth
    };

    struct sRiskFactor {
        double factor = 0;
        TXString description;
    };

    // Rainfall intensities offered, in litres per second and square metre.
    static std::vector<double> GetIntensities();
    static std::vector<sRiskFactor> GetRiskFactors();

    // The design intensity: the intensity times the risk factor.
    static double r(double intensity, const sRiskFactor& risk);
    static double Q(double a, double b, double c);
    static double Qn(double a, double b, double c);
    // The effective roof area; -1 for an unknown allowance.
    static double A(int32_t windAllowance, double length, double width, double height, double depth);
    // Capacities (l/s) of gutters of the cross-section area (mm²): nominal, semi-circular eaves gutters
    // and other eaves gutters.
    static double Qn(double area);
    static double Qse(double area);
    static double Qsv(double area);
    // The capacity a · e of a gutter; from a length-to-depth ratio b ÷ c not clearly below 50 on, times
    // the capacity factor of the first row not below that ratio (else the last row) and of the first
    // column not below the fall d (else the last; the first column with `firstColumn`), and times 0.85
    // when `reduced`. 0 when a factor is needed and the table holds none.
    double Ql(double a, double b, double c, double d, double e, bool firstColumn, bool reduced) const;
    // The capacity of a rainwater pipe of diameter d with roughness k at filling f.
    static double Qrwp(double d, double k, double f);

    // Replaces the table with that of "Fl.csv": line 1 is a title; line 2 holds the column keys from its
    // second field on; every further line a row key and then its factors, one per column (fields separated
    // by ";"). Lines without a numeric row key or with another number of factors are left out. False, the
    // table empty, when the file cannot be read.
    bool LoadData();

    const std::vector<double>& RowKeys() const { return fRowKeys; }
    const std::vector<double>& ColumnKeys() const { return fColumnKeys; }
    const std::vector<std::vector<double>>& Factors() const { return fFactors; }

private:
    std::vector<double> fRowKeys;
    std::vector<double> fColumnKeys;
    std::vector<std::vector<double>> fFactors;
};
