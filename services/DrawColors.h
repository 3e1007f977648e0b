#pragma once
// Highlight colours, and the saving and restoring of the host's highlight colour and pen settings around an
// interaction: CDrawColorManagement reads them when made, lets its owner change them, and writes back what
// it read when asked or when destroyed, so that the host never keeps a setting made by the plug-in.

#include "host/HostTypes.h"

class Colors {
public:
    static TRGBColor Red() { return {65280, 0, 0}; }
    static TRGBColor Green() { return {0, 32768, 18}; }
    static TRGBColor Yellow() { return {64256, 62208, 1280}; }
    static TRGBColor White() { return {65280, 65280, 65280}; }
    static TRGBColor Grey() { return {34816, 34816, 34816}; }
    static TRGBColor Blue() { return {0, 0, 65280}; }
};

class CDrawColorManagement {
public:
    CDrawColorManagement();
    ~CDrawColorManagement();
    CDrawColorManagement(const CDrawColorManagement&) = delete;
    CDrawColorManagement& operator=(const CDrawColorManagement&) = delete;

    // Read the host's values again; a later restore writes these back.
    void LoadHighlightColor();
    void LoadPenDrawSettings();

    void SetHighlightColor(const TRGBColor& color);
    TRGBColor GetHighlightColor() const { return fHighlight.current; }
    void SetPenDrawSettings(int16_t value250, int16_t value251, int16_t value260, uint16_t foreground,
                            uint16_t background);
    void SetPenFGColor(uint16_t colorIndex);
    void SetPenBGColor(uint16_t colorIndex);
    void SetPenColor(uint16_t foreground, uint16_t background);

    // Each writes back only what was changed since the last restore.
    void RestoreHighlightColor();
    void RestorePenDrawSettings();
    void Restore();

private:
    template <class T> struct Kept {
        T saved;
        T current;
    };
    struct PenValues {
        int16_t value250 = 0;
        int16_t value251 = -1;
        int16_t value260 = 1;
        uint16_t foreground = 0;
        uint16_t background = 0;
    };

    void WritePen(const PenValues& values) const;

    Kept<TRGBColor> fHighlight{};
    Kept<PenValues> fPen{};
    bool fPenChanged = false;
    bool fHighlightChanged = false;
};
