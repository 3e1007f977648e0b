#pragma once
// What the limits of parameters told the user, alert by alert: the refusals of values typed or set outside
// them (critical alerts) and the values read within them from a drawing that held others (informational
// alerts). Each answer is the advice of every such alert, in order, the one line that names the value and
// its limits; an alert of another title counts as a failure.

#include "host/TXResStr.h"
#include "standin/application/Application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline std::vector<std::string> AlertAdvices(const Standin::Application& app, Standin::AlertRecord::Kind kind,
                                             const char* titleKey) {
    const TXString title = TXResStr("Global", titleKey);
    EXPECT_FALSE(title.IsEmpty()) << titleKey;
    std::vector<std::string> advices;
    for (const Standin::AlertRecord& alert : app.Alerts()) {
        EXPECT_EQ(alert.kind, kind) << alert.text.GetStdString();
        EXPECT_EQ(alert.text, title);
        advices.push_back(alert.advice.GetStdString());
    }
    return advices;
}

// The advices of the alerts that refused values outside their limits ("Width: from 0 to 100000").
inline std::vector<std::string> RefusalsShown(const Standin::Application& app) {
    return AlertAdvices(app, Standin::AlertRecord::Kind::Critical, "Alert_ValueOutsideLimits_Title");
}

// The advices of the alerts that reported values read within their limits ("Width: -100 found, taken as 0
// (from 0 to 100000)").
inline std::vector<std::string> ReadingsReported(const Standin::Application& app) {
    return AlertAdvices(app, Standin::AlertRecord::Kind::Inform, "Alert_ValueReadWithinLimits_Title");
}
