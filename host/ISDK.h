#pragma once
// The host interface object behind gSDK. Its operations are grouped in theme interfaces that it inherits;
// each theme has one header here and one implementation file in the stand-in host.
//
// The host stores no value that is not finite: every operation that would store a coordinate, a matrix, an
// angle or a real (of a point, a vertex, a placement, a variable, tagged data, a numeric record field)
// refuses an infinite or undefined one and changes nothing. It answers that as it answers its other
// failures: false, null, or, for an operation that answers nothing, nothing done.

#include "host/SDKApplication.h"
#include "host/SDKAssociations.h"
#include "host/SDKAttributes.h"
#include "host/SDKCommands.h"
#include "host/SDKControlPoints.h"
#include "host/SDKCustomBars.h"
#include "host/SDKDialogs.h"
#include "host/SDKGeometry.h"
#include "host/SDKLayersClasses.h"
#include "host/SDKMeasures.h"
#include "host/SDKNumbers.h"
#include "host/SDKObjects.h"
#include "host/SDKParametric.h"
#include "host/SDKPluginStyles.h"
#include "host/SDKRecords.h"
#include "host/SDKResources.h"
#include "host/SDKScreenFeedback.h"
#include "host/SDKSolids.h"
#include "host/SDKTaggedData.h"
#include "host/SDKTools.h"
#include "host/SDKUndo.h"
#include "host/SDKUserInterface.h"
#include "host/SDKWorksheets.h"
#include "host/VCOM.h"

class ISDK : public IVWUnknown,
             public ISDKObjects,
             public ISDKLayersClasses,
             public ISDKRecords,
             public ISDKParametric,
             public ISDKPluginStyles,
             public ISDKControlPoints,
             public ISDKTaggedData,
             public ISDKUndo,
             public ISDKUserInterface,
             public ISDKNumbers,
             public ISDKGeometry,
             public ISDKAssociations,
             public ISDKResources,
             public ISDKCommands,
             public ISDKDialogs,
             public ISDKApplication,
             public ISDKAttributes,
             public ISDKTools,
             public ISDKScreenFeedback,
             public ISDKCustomBars,
             public ISDKWorksheets,
             public ISDKSolids,
             public ISDKMeasures {};
