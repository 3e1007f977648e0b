#include "standin/document/HostParametricTypes.h"

#include "standin/application/Application.h"
#include "standin/document/SpaceObject.h"
#include "standin/document/TagLabelObject.h"

namespace Standin {

namespace HostParametricTypes {

bool Know(Document& document, const TXString& universalName) {
    const bool stake = universalName == "Stake Object";
    const bool tag = universalName == TagLabelObject::kUniversalName;
    const bool space = universalName == SpaceObject::kUniversalName;
    if (!stake && !tag && !space)
        return false;
    if (!document.FindParametricType(universalName))
        document.DefineParametricType(stake ? ParametricTypeDefinition{universalName, "Stake", {}}
                                      : tag ? TagLabelObject::Definition()
                                            : SpaceObject::Definition());
    return true;
}

void Prepare(Document& document, HostObject* object) {
    if (object && object->universalName == SpaceObject::kUniversalName)
        SpaceObject::AddPath(document, object);
}

bool Regenerate(Application& app, HostObject* object) {
    if (object->universalName == TagLabelObject::kUniversalName)
        TagLabelObject::Regenerate(app, object);
    else if (object->universalName == SpaceObject::kUniversalName)
        SpaceObject::Regenerate(app.Doc(), object);
    else
        return false;
    return true;
}

} // namespace HostParametricTypes

} // namespace Standin
