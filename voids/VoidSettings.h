#pragma once
// The document-wide void data: the settings that size voids, the owners and the comments of each void.
// The settings and the owners hang as tagged data on the hidden record format "VoidSettings" ('QVVS' and
// 'QVVO'); a void with settings of its own keeps a 'QVVS' of its own, and every void its comments ('QVVC').
// Every value id is 0xFFFF0000 + n; the row index is the clearance column, the owner or the comment.
// Nothing is cached: every read loads the store, every write records the object in the undo event the
// caller has open and then rewrites the whole store. Every row that can be read completely is read, and
// every value of the settings on its own: a gap in a store (a row or value missing, or of another type) is
// passed over, so that what follows it is kept when the store is written back.

#include "host/HostTypes.h"
#include "voids/VoidOwner.h"

#include <array>
#include <cstdint>
#include <vector>

namespace VWFC::Definitions {

// Clearances and limits that size voids (lengths in mm) and two switches.
struct sVoidSettings {
    // One clearance per discipline column, in this order (the row of the stored values).
    enum eColumn : size_t { kMechanical = 0, kPlumbing = 1, kElectrical = 2, kOther = 3, kColumns = 4 };
    using TClearances = std::array<double, kColumns>;

    TClearances aroundRectangular{50.0, 50.0, 50.0,
                                  50.0};                  // id 1: beside and below a rectangular or oval void
    TClearances aboveRectangular{50.0, 50.0, 50.0, 50.0}; // id 2: above a rectangular or oval void
    TClearances aroundCircular{50.0, 50.0, 50.0, 50.0};   // id 3: around a round void
    double minDistanceBetween = 100.0;                    // id 4
    double circMinDiam = 0.0;                             // id 5
    double circMaxDiam = 1000.0 * kWorldCoordsPerMM;      // id 6
    double roundingStep = 25.0;                           // id 7
    bool lockOnAccepting = true;                          // id 8
    bool commentOnCreate = true;                          // id 9: every new void gets a creation comment
    TXString identifier;                                  // id 10: the settings' UUID text
    std::vector<sOwner> owners;                           // not stored
    bool loaded = false;                                  // not stored; set by CVoidSettings::Get

    friend bool operator==(const sVoidSettings&, const sVoidSettings&) = default;
};

// One history entry of a void, signed by its owner's three texts.
struct sVoidComment {
    static constexpr int32_t kNoDate = -1;
    static constexpr int16_t kNoStatus = 3;

    TXString ownerIdentifier;   // id 2
    TXString ownerName;         // id 3
    TXString ownerCompany;      // id 4
    TXString text;              // id 5
    int32_t date = kNoDate;     // id 1: seconds, as Utility::GetLocalTime gives them
    bool statusChanged = false; // id 6
    int16_t status = kNoStatus; // id 7: the MEP::eStatus the void changed to

    friend bool operator==(const sVoidComment&, const sVoidComment&) = default;
};

class CVoidSettings {
public:
    // The object named "VoidSettings"; when there is none, a new hidden record format of that name,
    // recorded as created in the open undo event. Null when it cannot be made.
    static MCObjectHandle GetCreateRF_VoidSettings();

    // The settings of the void, or of the document (its record, made when missing) for a null handle,
    // `loaded` set. Each value is read on its own: one not stored (or stored as another type) keeps its
    // default, whatever comes before it. When no identifier is stored, a new one is made and the whole
    // store written back with it (recorded in the open undo event), so that every later read answers the
    // same. Without a record the defaults, with a new identifier, are answered and nothing is stored.
    static sVoidSettings Get(MCObjectHandle object);
    // Rewrites the store of the void, or of the document's record for a null handle (nothing when it cannot
    // be made), with the ten values; settings without an identifier keep the one stored.
    static void Set(const sVoidSettings& settings, MCObjectHandle object);

    // The document's owners in stored order; empty without a record.
    static std::vector<sOwner> GetOwners();
    // Rewrites the document's owners; nothing without a record.
    static void SetOwners(const std::vector<sOwner>& owners);

    // The void's comments in stored order, the rows without a date left out; empty for a null handle.
    static std::vector<sVoidComment> GetComments(MCObjectHandle voidObject);
    // The last of them; a default comment (no date, no status) when there is none.
    static sVoidComment GetLatestComment(MCObjectHandle voidObject);
    // Appends the comment to those read and rewrites them all (the rows without a date so go). Nothing for
    // a null handle.
    static void AddComment(MCObjectHandle voidObject, const sVoidComment& comment);
    // Rewrites the void's comments with the list. Nothing for a null handle.
    static void SetComments(MCObjectHandle voidObject, const std::vector<sVoidComment>& comments);
    // A comment of the text, without status, signed by the running installation (added to the document's
    // owners when missing) and dated now.
    static sVoidComment InstallationComment(const TXString& text);
};

} // namespace VWFC::Definitions
