/*
 * Holds the one table that describes the steps a scenario can name: what each is called, the
 * fields it takes, an example, its full description and the ScenarioPlayer method that carries it
 * out. Looking up a step, listing the names and printing the help all read this table, so a step
 * is added or reworded in one place. Field lists that several steps share are built once by
 * helpers or held in constants and then joined into the rows. The table itself is built at the
 * first call of Steps() from those constants, so that call has to come after this file's
 * namespace-scope objects are initialised; another file's static initialiser could run too early.
 * Once built it stays unchanged, and the lookups hand out pointers into it.
 */
#include "StepTable.h"

#include <algorithm>

namespace VzHost {

namespace {

// The parts of a step's fields, some of them shared by several steps, in order.
std::vector<StepField> Joined(std::initializer_list<std::vector<StepField>> parts) {
    // The parts are copied, not moved: the elements of an initializer_list are const, and
    // constants such as kRunFields are needed again by another step. Nothing is merged or checked
    // for duplicates, so a field given in two parts would be listed twice. define-parametric-type,
    // for example, joins its 3 own fields with the 6 of RecordFields into 9, and
    // create-record-format joins 2, 6 and 2 into 10.
    std::vector<StepField> fields;
    // Order matters in two ways. The help prints fields as they stand here, so a list should come
    // before the fields of its entries (`parameters`, then `parameters[].name`), and FieldNamed
    // returns the first match, so an earlier part wins where two parts end in the same name. An
    // empty part adds nothing.
    for (const std::vector<StepField>& part : parts)
        fields.insert(fields.end(), part.begin(), part.end());
    // The result is a vector of its own that shares nothing with the parts, so a row built from it
    // is not tied to the lifetime of the temporary lists in the call.
    return fields;
}

// The fields of the entries of a list of record fields (a record format's fields, a parametric type's
// parameters), named after the list.
std::vector<StepField> RecordFields(const std::string& list) {
    // Builds the prefix all names below share: "parameters" gives "parameters[]." and so
    // "parameters[].name". The three characters "[]." are more than a way of writing: FieldNamed
    // looks for exactly them to find where an entry's own field name begins, so a different
    // spelling here would make these fields impossible to find by their short name.
    const std::string entry = list + "[].";
    // Each row gives name, type, default and meaning, in that order. A null default marks the
    // field as required, so only the name must be given; the other five carry words for what
    // applies when they are left out. These words are for the reader of the help and set no value
    // themselves, so they have to be kept in step with the method that plays the step. In the
    // example of create-record-format the field "Tag" gives no style and so is a text (4), while
    // "Count" gives style 1, an integer.
    return {
        {entry + "name", "text", nullptr, "the field's name"},
        {entry + "style", "whole number", "4 (text)",
         "the field's style: 1 integer, 2 boolean, 3 real, 4 text, 7, 10, 11 coordinates, 8 pop-up, 20 "
         "angle, "
         "21 area, 22 volume ..."},
        {entry + "default", "text, number or true/false", "empty", "the field's default value"},
        {entry + "choices", "array of texts", "none", "a pop-up field's choices"},
        {entry + "localizedChoices", "array of texts", "the choices", "the choices as the user sees them"},
        {entry + "label", "text", "none", "the field's localized label, as the Object-Info pane shows it"},
    };
}

// The actions of answer-dialog.
const std::vector<StepField> kDialogActionFields = {
    {"actions[].do", "text", nullptr,
     "what the user does: `set`, `choose`, `press`, `ok`, `cancel`, `select-rows`, `click-cell`, "
     "`double-click-cell`, `edit-cell`, `choose-cell-menu`, `drag-rows`, `sort`, `expand-row`, "
     "`move-window`, `choose-folder`, `choose-file`, `choose-files`, `mouse-move`, `wheel` or `read`"},
    {"actions[].control", "whole number", "none", "the control's id, for the actions on a control"},
    {"actions[].value", "text, number or true/false", "none",
     "`set`: typed text, \"on\"/\"off\" for check boxes, radio buttons and check or radio group boxes, an "
     "item's text for pull-down menus and list boxes, a pane's title for tab controls; `edit-cell`: the "
     "cell's new text"},
    {"actions[].index", "whole number", "none", "`choose`: the index of an item or pane"},
    {"actions[].rows", "array of whole numbers", "none",
     "`select-rows`: the rows; `drag-rows`: the rows in the order picked, the drag starting from the first"},
    {"actions[].row", "whole number or text", "none",
     "the row: a number from 0, or its name (in a tree by names the text it was added with, a container's "
     "the parts down to it; otherwise the text of any of its cells)"},
    {"actions[].column", "whole number", "none", "the column of a cell action or `sort`"},
    {"actions[].item", "text", "none", "`choose-cell-menu`: the menu item's text"},
    {"actions[].before", "whole number", "none", "`drag-rows`: the row they go before (or give `onto`)"},
    {"actions[].onto", "whole number", "none",
     "`drag-rows`: the row they are dropped onto, -1 outside the rows (they go before it when it lies above "
     "the first, after it otherwise; dropped outside or onto a dragged row they stay)"},
    {"actions[].ascending", "true/false", "none", "`sort`: the order"},
    {"actions[].expand", "true/false", "none", "`expand-row`: open or close the row"},
    {"actions[].left", "whole number", "none", "`move-window`: the window's left edge"},
    {"actions[].top", "whole number", "none", "`move-window`: the window's top edge"},
    {"actions[].width", "whole number", "none", "`move-window`: the window's width"},
    {"actions[].height", "whole number", "none", "`move-window`: the window's height"},
    {"actions[].path", "text", "none",
     "`choose-folder`: the folder chosen in a folder chooser; `choose-file`: the path of the file "
     "chosen in a file chooser; a relative path is taken inside the run's output folder (`--out`)"},
    {"actions[].paths", "array of texts", "none",
     "`choose-files`: the paths of the files chosen, in order, in a file chooser's open form that "
     "allows several; relative ones are taken inside the run's output folder"},
    {"actions[].x", "whole number", "none", "`mouse-move`: the pixel of the control, from its left edge"},
    {"actions[].y", "whole number", "none", "`mouse-move`: the pixel of the control, from its top edge"},
    {"actions[].delta", "whole number", "none", "`wheel`: the vertical turn of the wheel, positive upwards"},
    {"actions[].horizontal", "whole number", "0", "`wheel`: the horizontal turn of the wheel"},
    {"actions[].expect", "text", "none",
     "`refused`: the host must refuse the action (a disabled control tried on purpose); the run goes on "
     "after "
     "the refusal and fails when the host takes the action"},
};
// The fields of the entries of a list of mode-bar changes, named after the list.
std::vector<StepField> ModeChangeFields(const std::string& list) {
    // The list name may itself lie inside another list. "mode" gives "mode[].group" for the
    // changes made when a tool is chosen, and "runs[].mode" gives "runs[].mode[].group" for those
    // made before a single run. Both uses therefore show the same five fields with the same
    // wording, and a change to one of them here reaches the tool step, twice, and the
    // cursor-handle step, through its runs.
    const std::string entry = list + "[].";
    // Only the group is required; `item`, `choose` and `text` are different ways of saying what
    // happens in it. In the example of the tool step, `{ "group": 1, "item": 0 }` picks the first
    // item of group 1, counting groups from 1 but items from 0, and `{ "group": 2, "text": "50" }`
    // types 50 into the edit field of group 2.
    return {
        {entry + "group", "whole number", nullptr,
         "the mode-bar group, numbered from 1 as the host shows them"},
        {entry + "item", "whole number", "0", "the radio or pull-down item from 0"},
        {entry + "choose", "text", "none", "the pull-down item of that text"},
        {entry + "text", "text or number", "none", "typed into an edit field"},
        {entry + "answer", "text or number", "none",
         "the value answering the question the change asks, or `\"cancel\"`; a change that asks none stops "
         "the run"},
    };
}
// The mode-bar changes of a tool.
const std::vector<StepField> kModeFields = Joined({
    {{"mode", "array", "none",
      "mode-bar changes, each `{\"group\": N, \"item\": I}` (a radio or pull-down item from 0, or a button "
      "with item 0 or none), `{\"group\": N, \"choose\": \"400\"}` (the pull-down item of that text) or "
      "`{\"group\": N, \"text\": \"50\"}` (typed into an edit field)"}},
    ModeChangeFields("mode"),
});
// What panel-loads does, kept apart from the table for its length.
const char* const kPanelLoadsDetails =
    R"~(prints and reports a table of the drawing's panels (branch panels, switchboards, data panels) by their number "PanelID", from what the drawing stores: per panel its name ("PanelName"), number and kind, then its circuits (those whose panel ID is the panel's number; none for a panel not numbered yet, -1) by place in the panel and number, each with one row per member connector its settings record lists: the connector's device (the equipment object's name, else its type's universal name; "(deleted)" for a connector that is gone) and the connector's apparent loads "ApparentLoad_Phase1" to "ApparentLoad_Phase3" in VA, a circuit without members in one empty row; last the row "sums" with the loads of the panel's first primary electrical connector of the power family, where the panel keeps its sums (or "no primary power connector"). The report lists the `panels` with `name`, `panelId`, `kind`, `object`, their `circuits` (`name`, `members` with `device`, `connector` and `loads`) and their `sums` (null without such a connector))~";
// The runs of a tool, drawn by the tool step and after a cursor handle's press.
const std::vector<StepField> kRunFields = Joined({
    {
        {"runs", "array", "none", "the runs drawn with the tool, in order"},
        {"runs[].points", "array of points or names", nullptr,
         "[x, y] or [x, y, z] in the active layer's plane, or an object's name: a click on that object at "
         "its insertion point"},
        {"runs[].mode", "array", "none", "mode-bar changes before the run (as `mode`)"},
    },
    ModeChangeFields("runs[].mode"),
    {
        {"runs[].hover", "array of names", "none", "objects the cursor moves over before the run's clicks"},
        {"runs[].answers", "array of texts or numbers", "none",
         "the values typed into the questions the run asks, e.g. a radius, in order, or `\"cancel\"`; an "
         "answer no question takes stops the run"},
        {"runs[].names", "array of texts", "none",
         "the scenario's names for the objects the run creates, in the order the drawing holds them (the "
         "order they were made); at most as many as it created, each a name no object of the drawing has; a "
         "name holds while its object is in the drawing, whatever the drawing names the object meanwhile, "
         "and may be given again once the object is gone (deleted, or its making undone)"},
        {"runs[].cancel", "true/false", "false", "true: the run is cancelled instead of completed"},
    },
});

} // namespace

// In the order the reference lists them: the host and the drawing first, then the module's components and
// definitions, the user's tools and panes, the host's requests and the script routines. Each example names
// only what the examples before it made, so that the examples played in this order make a scenario.
// The table is laid out by hand: its descriptions run past the column limit, and clang-format lays the whole
// table out anew whenever an entry is added.
// clang-format off
const std::vector<StepEntry>& ScenarioPlayer::Steps() {
    // A row is filled by position: name, summary, fields, example, details, method. Example and
    // details are neighbouring texts, so swapping them still compiles and only shows up in the
    // help. An empty `{}` means the step takes no fields. Texts written as R"~(...)~" may hold
    // quotes and parentheses freely and end only at the closing sequence with the tilde. The lists
    // joined in are sizeable: tool ends up with 23 fields, cursor-handle with 17 and answer-dialog
    // with 25. Being a local static, the table is built once, even when several threads make the
    // first call together.
    static const std::vector<StepEntry> steps = {
        {"list-registered",
         "lists the registered classes (position, identifier, group, module)",
         {
             {"group", "text", "every class",
              "a group name (`menu commands`, `tools`, `parametric objects`, `script-function "
              "libraries`, `object-update supports`, `system tests`), `alone` for classes "
              "registered "
              "outside any group, or a group identifier such as "
              "`{AEE5BECB-12C0-4320-9F8A-94A24FAA779D}`"},
             {"count", "true/false", "false",
              "true: prints one line of how many classes it would list (`registered 139 extensions`) instead of the list"},
         },
         R"~({ "step": "list-registered", "group": "tools" })~",
         R"~(lists the registered classes (position, identifier, group, module), then how many are registered of the places the module's registration order has; with `count` prints only how many it would list (`registered 139 extensions`, `registered 20 extensions in tools` with a group) and reports the number (`count`) instead of the list)~",
         &ScenarioPlayer::ListRegistered},
        {"answer-questions",
         "queues the answers to the next questions the host asks",
         {
             {"answers", "array of whole numbers", nullptr,
              "buttons (1 OK, 0 Cancel, 2 the custom button), in order"},
         },
         R"~({ "step": "answer-questions", "answers": [0] })~",
         R"~(the answers to the next questions the host asks, in order; a question without an answer gets its default button)~",
         &ScenarioPlayer::AnswerQuestions},
        {"define-parametric-type", "defines a parametric object type for the run",
         Joined({{
                     {"universalName", "text", nullptr, "the type's universal name"},
                     {"localizedName", "text", "the universal name", "the name the user sees"},
                     {"parameters", "array", nullptr, "the parameters, each a record field"},
                 },
                 RecordFields("parameters")}),
         R"~({ "step": "define-parametric-type", "universalName": "QV_Probe", "localizedName": "Probe", "parameters": [ { "name": "Flow", "style": 3, "default": "0.5", "label": "Flow rate" }, { "name": "Kind", "style": 8, "default": "Inline", "choices": ["Inline", "Base"] } ] })~",
         R"~(defines a parametric object type for the run (until the module's parametric objects define their own); its hidden parametric record format is made on first use)~",
         &ScenarioPlayer::DefineParametricType},
        {"create-record-format", "creates a record format in the drawing's definition list",
         Joined({{
                     {"name", "text", nullptr, "the format's name"},
                     {"fields", "array", nullptr, "the format's fields"},
                 },
                 RecordFields("fields"),
                 {
                     {"visible", "true/false", "true", "whether the user sees the format"},
                     {"wrapMode", "whole number", "1 (plain)", "the format's wrap mode"},
                 }}),
         R"~({ "step": "create-record-format", "name": "Asset", "visible": false, "fields": [ { "name": "Tag", "default": "none" }, { "name": "Count", "style": 1, "default": 0 } ] })~",
         R"~(creates a record format in the drawing's definition list)~",
         &ScenarioPlayer::CreateRecordFormat},
        {"create-object",
         "creates an object: a parametric type's or a host kind's",
         {
             {"universalName", "text", "none (then `kind`)",
              "a parametric type: one defined by `define-parametric-type`, or one the module "
              "registers, such as \"QV_PipeComponent\""},
             {"kind", "whole number", "none (then `universalName`)",
              "a host object kind from 1 to 32767: 2 line, 5 polygon, 9 locus, 10 text, 11 "
              "group, 21 "
              "polyline, 25 3D polygon, 15 symbol instance (with `definition`), 16 symbol "
              "definition, 24 plain extrusion (with `points` and `height`), 31 layer, 68 wall "
              "(with "
              "`points`, `thickness` and `height`), 83 roof (with `faces`), 122 viewport "
              "(objects go "
              "into its groups with `viewport`); any other value is refused"},
             {"definition", "text", "none", "a symbol instance's symbol definition"},
             {"symbolType", "whole number", "0",
              "a symbol definition's host symbol-definition type"},
             {"pageBased", "true/false", "false",
              "a symbol definition drawn in millimetres on paper: on a layer its contents measure as much "
              "times the layer's scale, as its texts do, so that it looks alike at every scale"},
             {"ifcEntity", "text", "none", "the IFC entity assigned to a symbol definition"},
             {"height", "number", "none", "an extrusion's or a wall's height, above 0"},
             {"thickness", "number", "none", "a wall's thickness, above 0"},
             {"name", "text", "none", "the object's name"},
             {"layer", "text", "the active layer",
              "the layer that takes the object, made when missing"},
             {"container", "text", "none",
              "the name of a group, parametric object or symbol definition that takes the "
              "object"},
             {"profileOf", "text", "none",
              "the name of a plug-in object whose profile group takes the object (made when it "
              "has "
              "none, as equipment holds its connectors)"},
             {"viewport", "text", "none",
              "the name of a viewport whose group of `groupKind` takes the object (made when the "
              "viewport has none)"},
             {"groupKind", "whole number", "1",
              "with `viewport`: the viewport's group, from 1 (the annotations drawn over the "
              "view) to 4"},
             {"class", "text", "\"None\"", "the object's class, made when missing"},
             {"points", "array of points", "none",
              "the object's points, [x, y] or [x, y, z] each; an extrusion's outline of at least "
              "3 "
              "points; a wall's 2 different ends of its centre line in the plan"},
             {"faces", "array of point arrays", "none",
              "a roof's flat faces, each its corners in order, at least 3 points of [x, y, z]"},
             {"text", "text", "none", "what a text object shows"},
             {"linkFormat", "text", "none (then no link)",
              "a text's record format (with `linkField`): in a symbol definition, each instance "
              "shows "
              "the value of that field in its own record of the format (the field's default "
              "while it "
              "holds none), the text's own characters without such a record"},
             {"linkField", "text", "none (then no link)",
              "the field of `linkFormat` the text shows"},
             {"verticalAlignment", "whole number", "1",
              "where a text stands about its first point: 1 below it (the point its top), 2 its first "
              "baseline, 3 its middle, 4 its last baseline, 5 above it (the point its bottom)"},
             {"textSize", "number", "12",
              "a text's size in points (above 0, at most 32000): on a layer it measures as much on paper at the "
              "layer's scale"},
             {"location", "point", "the origin", "the object's location, [x, y] or [x, y, z]"},
             {"rotation", "number", "0", "degrees about the z axis (not with `direction`)"},
             {"direction", "[x, y, z]", "none",
              "not zero: the object's z axis points that way, its x axis stays level, along the "
              "world's x axis when the direction is vertical"},
         },
         R"~({ "step": "create-object", "universalName": "QV_Probe", "name": "Probe-1", "layer": "Level 1", "class": "Probes", "location": [100, 50], "rotation": 90 })~",
         R"~(creates the object with the type's default parameters, at the end of its container (the active layer by default); a type the module registers is defined on first use, as a host defines it, and an object on a path gets an empty path and profile group; the host's own "Space" (texts "11_Name", "Name", "Number", "11_Building", "11_NameDisplay", "11_Number", real "11_Net Height") takes `points` as its closed plan path and draws its outline when regenerated; the host's own "Slab" (length "Thickness", 200 by default) takes `points` as its closed plan path and, when regenerated, makes its body: the outline less the clips in its profile group ("Clip Surface" puts them there), rising from the slab's place by its thickness; the host's own title block "Drawing Border - Universal" (booleans "insertRevBlock", "showZone", "__useNumForRev", "__useNumForIssue", integers "__numRevsToShow", "__numIssuesToShow") stands on any layer with its lower left corner at `location` and, when regenerated, draws the frame of a landscape A3 sheet with a revision block of one row a revision shown (and a zone column with "showZone") and an issue block of one row an issue shown)~",
         &ScenarioPlayer::CreateObject},
        {"set-parameters",
         "sets parameters of a parametric object",
         {
             {"object", "text", nullptr, "the parametric object's name"},
             {"values", "object", "none (then `identifiers` or `references`)",
              "parameter name (letter case ignored) to value"},
             {"identifiers", "object", "none",
              "parameter name to the name of an object whose identifier (its name in the "
              "drawing) "
              "the parameter takes, as another module stores a link"},
             {"references", "object", "none",
              "parameter name to the name of an object whose reference number the parameter takes, as "
              "the module stores a link"},
             {"reset", "true/false", "false",
              "the host resets (regenerates) the object afterwards"},
             {"expect", "text", "none",
              "`refused`: the module must refuse a value (give the parameter its former value back, "
              "with its alert); the step prints each refused value, `values: \"NAME\" of object "
              "\"OBJECT\" refused \"VALUE\" and keeps \"FORMER\"`, and goes on, but the run fails "
              "when every value is stored"},
         },
         R"~({ "step": "set-parameters", "object": "Probe-1", "values": { "Flow": 2.5, "Kind": "Base" }, "reset": true })~",
         R"~(sets parameters of a parametric object as a script the user runs, in one undo event "Run Script" that keeps the object as it was and takes what the module does on the change; with `reset` the host resets (regenerates) it in that event; a value the module refuses stops the run, unless the step is marked `"expect": "refused"`)~",
         &ScenarioPlayer::SetParameters},
        {"attach-record",
         "attaches a record of a format to an object and sets its values",
         {
             {"object", "text", nullptr, "the object's name"},
             {"format", "text", nullptr, "the record format's name"},
             {"values", "object", "none", "field name to value"},
         },
         R"~({ "step": "attach-record", "object": "Probe-1", "format": "Asset", "values": { "Tag": "P-1" } })~",
         R"~(attaches a record of the format to the object (the existing one when it has one) and sets its values)~",
         &ScenarioPlayer::AttachRecord},
        {"record-table",
         "prints and reports a table of every object of the drawing that carries records",
         {},
         R"~({ "step": "record-table" })~",
         R"~(prints and reports a table of every object of the drawing that carries records, in drawing order (inside groups, walls and the profile groups of plug-in objects too), record formats and a plug-in object's own parameter record left out: its name (the label vzhost uses for an unnamed object, "kind 68"), its kind ("wall", "polygon" ..., "kind N" for the others) or, for a plug-in object, its type's universal name ("Slab", "QV_DuctComponent" ...), and its records in the order attached, each as the format's name and every field with its value (the field's default while the record holds none; "" for an empty one): `Asset: Tag none, Year 0`, several separated by "; "; a drawing without such objects prints "no object carries records" instead. The report lists the rows under `objects`)~",
         &ScenarioPlayer::RecordTable},
        {"set-layer",
         "sets a layer's scale, kind or description or renames it",
         {
             {"layer", "text", nullptr, "the layer's name, made when missing"},
             {"scale", "number", "kept (a new layer's is 1)",
              "the denominator of the layer's scale, 50 for 1:50"},
             {"rename", "text", "kept", "the layer's new name"},
             {"active", "true/false", "false", "true: the layer becomes the active layer"},
             {"type", "text", "kept (a new layer is a design layer)",
              "`design` or `sheet`: the layer's kind; the plan and the model show design layers "
              "only"},
             {"description", "text", "kept (a new layer has none)",
              "what the user writes about the layer in its settings, as a sheet's title"},
         },
         R"~({ "step": "set-layer", "layer": "Level 1", "scale": 50, "rename": "Ground floor" })~",
         R"~(sets the layer's scale and kind, saved with the drawing, the plan drawing its texts by the scale; renames the layer as a user does in the organisation dialog (it keeps its objects and settings; a name that another layer or object of the drawing has, or an empty one, stops the scenario with a message naming it); prints and reports the scale and the new name (`layer Level 1 renamed Ground floor: scale 1:50`); with `type` prints the kind (`layer Sheets: scale 1:1, sheet layer`) and reports it always (`type`: "design", "sheet"); with `description` prints it (`layer Sheet-1: scale 1:1, description "Ground floor"`) and reports it always (`description`, "" for none); with `active` makes it the active layer, which takes what commands create (`layer Voids: scale 1:50, active`))~",
         &ScenarioPlayer::SetLayer},
        {"set-class",
         "sets a class's description and attributes",
         {
             {"class", "text", nullptr, "the class's name, made when missing"},
             {"description", "text", "kept (a new class's is empty)", "the class's description"},
             {"fillPattern", "whole number", "kept (a new class's is 1)",
              "the fill pattern: 0 none, 1 the back colour, 2 the fore colour"},
             {"fillFore", "text", "kept (a new class's is \"#000000\")",
              "the fill fore colour, \"#rrggbb\""},
             {"fillBack", "text", "kept (a new class's is \"#ffffff\")",
              "the fill back colour, \"#rrggbb\""},
             {"penPattern", "whole number", "kept (a new class's is 2)",
              "the pen pattern: 0 none, 1 the back colour, 2 the fore colour, -n dash style n"},
             {"penFore", "text", "kept (a new class's is black, \"#000000\")",
              "the pen foreground colour, \"#rrggbb\""},
             {"penBack", "text", "kept (a new class's is \"#ffffff\")",
              "the pen back colour, \"#rrggbb\""},
             {"lineWeight", "whole number", "kept (a new class's is 7)",
              "the line weight in mils, from 0"},
             {"opacity", "whole number", "kept (a new class's is 100)",
              "the opacity in percent, 0 to 100"},
             {"arrowAtStart", "boolean", "kept (a new class's is false)",
              "whether lines of the class show its marker at their start"},
             {"arrowAtEnd", "boolean", "kept (a new class's is false)",
              "whether lines of the class show its marker at their end"},
         },
         R"~({ "step": "set-class", "class": "H-Heating flow", "penPattern": -2, "penFore": "#c00000", "fillPattern": 0 })~",
         R"~(sets the attributes given, saved with the drawing, and sends "CLAS", in one undo event "Set Class" as the host's class dialog (what the module does on "CLAS" goes into it); prints and reports them)~",
         &ScenarioPlayer::SetClass},
        {"select",
         "selects objects",
         {
             {"objects", "array of names", nullptr, "the objects to select"},
             {"deselectOthers", "true/false", "true", "deselects every other object first"},
         },
         R"~({ "step": "select", "objects": ["Probe-1"] })~",
         R"~(selects the objects)~",
         &ScenarioPlayer::Select},
        {"select-similar",
         "the host's select similar from the first selected object",
         {},
         R"~({ "step": "select-similar" })~",
         R"~(the host's own select similar from the first selected object (in drawing order): selects, on every layer, the objects of its host kind or, for a plug-in object, of its type that agree in the sub-type and record values the type's select-similar provider gives (the type alone when it offers none; a component's sub-type is its family and family type, or its plug-in style), in one undo event; prints and reports the first object and the objects selected, as `list-selection` names them)~",
         &ScenarioPlayer::SelectSimilar},
        {"list-selection",
         "prints and reports the selected objects, in drawing order",
         {},
         R"~({ "step": "list-selection" })~",
         R"~(prints and reports the selected objects, in drawing order, each by the name the scenario gave it (a tool run's `names`), else by its name in the drawing, else as "unnamed" and its kind (`unnamed line`) or, for a plug-in object, its type's name as the host shows it (`unnamed Lining`))~",
         &ScenarioPlayer::ListSelection},
        {"create-component",
         "draws a component of the module's type on a path",
         {
             {"discipline", "text", nullptr, "`pipe`, `duct` or `cablecarrier`"},
             {"points", "array of points", nullptr, "the path, [x, y, z] each"},
             {"kind", "text or whole number", "`segment`",
              "`segment`, `group`, `flexible`, `elbow`, `transition`, `junction`, or the number "
              "1-6; "
              "`placeholder` or 8 draws a routing placeholder of the discipline instead"},
             {"name", "text", "none", "the component's name"},
             {"layer", "text", "the active layer", "made when missing, then active"},
             {"familyType", "text", "none",
              "the name of one of the drawing's family types of the discipline"},
             {"flow", "[value, unit]", "none",
              "the component's \"AdditionalFlow\", the unit `mm3/s`, `l/s`, `l/min`, `m3/s`, "
              "`m3/h`, "
              "`cfm` or `gpm`"},
             {"parameters", "object", "none",
              "further parameters by name (\"Material\", \"Shape\" 0 round, 1 rectangular, 2 "
              "oval, "
              "\"Width\", \"Height\", \"Class\", ...)"},
             {"expect", "text", "none",
              "`refused`: the module must refuse a parameter, as in `set-parameters`; the component is drawn "
              "with the value it had before"},
         },
         R"~({ "step": "create-component", "discipline": "pipe", "name": "Main-1", "points": [[0, 0, 2800], [5000, 0, 2800]] })~",
         R"~(draws a component of the module's type on the path as the host would: creates it, regenerates it once (a new drawing gets the module's definitions), sets the parameters as a script sets them, which the module checks as it checks a script's change (a size the component's material does not list is refused, naming the size and the material, and a refusal stops the run unless the step is marked `"expect": "refused"`), and regenerates it again; prints its kind, size and length)~",
         &ScenarioPlayer::CreateComponent},
        {"regenerate",
         "the host resets (regenerates) objects",
         {
             {"objects", "array of names", "every component the user drew",
              "the objects; a group's member segments are regenerated by their group"},
         },
         R"~({ "step": "regenerate", "objects": ["Main-1"] })~",
         R"~(the host resets (regenerates) each object, in order, in one step framed by the notifications that a reset started and ended (no undo event); every name is checked before the first reset, and each object is looked up again just before its own: one that an earlier reset of the step deleted (equipment rebuilding its profile group deletes its connectors) is passed over and reported under `deleted`)~",
         &ScenarioPlayer::Regenerate},
        {"set-defaults",
         "sets the defaults the drawing tool of a discipline reads",
         {
             {"discipline", "text", nullptr, "`pipe`, `duct` or `cablecarrier`"},
             {"values", "object", nullptr,
              "parameter defaults by name (\"Material\", \"Shape\", \"Width\", \"Height\", "
              "\"Radius\", \"TaperAngle\", \"Display\", ...); a new drawing's tools draw in the placeholder "
              "material \"---\", which lists no sizes, so give \"Material\" with the sizes"},
             {"familyType", "text", "none",
              "a family type's name, as in `create-component`; a new drawing's family types have no "
              "calculation method, so the components drawn show 0 m/s and the flow state \"Unknown\" "
              "until `set-family-type` gives the type one: `{ \"step\": \"set-family-type\", "
              "\"discipline\": \"duct\", \"familyType\": \"Supply Air\", \"calculationMethod\": "
              "\"Altshul-Tsal equation\" }`"},
             {"flow", "[value, unit]", "none",
              "the default \"AdditionalFlow\", as in `create-component`"},
         },
         R"~({ "step": "set-defaults", "discipline": "duct", "familyType": "Supply Air", "values": { "Material": "Galvanised rectangular duct", "Shape": "1", "Width": "400", "Height": "200" }, "flow": [900, "m3/h"] })~",
         R"~(what the user sets in the Object-Info pane of the component type's default record (settings mode): the defaults the drawing tool of the discipline reads when it is chosen; objects made before keep their values. Each value is set in its row, as a user does, the family before its type, the material and shapes before the sizes, the sizes last, all in one undo event "Set Defaults"; a material given with its sizes takes them together (the sizes stand in the record when the material is chosen, so that it moves none of them to its nearest size with an alert; the pane then checks each size as it is entered). A new drawing's tools start in the placeholder material "---", the first of every list, which lists no sizes: its tool runs say `drawn in the placeholder material "---"`, and a size given while the defaults' material is still that placeholder is refused, naming it; give the material with its sizes, as the example does. A family type is picked in the pane's list of the drawing's types, which the module makes as the pane first shows them, so a new drawing's first step takes one too; a new drawing's types have no calculation method, and a tool run that draws a pipe or duct of such a type says so (`of the family type "Supply Air" without a calculation method`, `noCalculationMethod` in the report): its velocity, friction and pressure drop stay 0 and its flow state "Unknown" until `set-family-type` gives the type a method. A value the pane does not take (a size the material does not list, a number outside the type's limits) stops the run with the pane's reason; a parameter whose row the pane does not show for the default record (the flexible segments' section distance) is written into the record as `set-parameters` writes values)~",
         &ScenarioPlayer::SetDefaults},
        {"tool", "chooses a tool and draws runs with it as a user does",
         Joined({
             {
                 {"tool", "text", nullptr,
                  R"~(a tool's universal name ("qf_DuctComponent Tool", "qf_PipeComponent Tool", "qf_Cable Carrier Tool", the connector tools "qf_DuctConnector Tool", "qf_PipeConnector Tool", "qf_ElectricalConnector Tool", "qf_CableCarrierConnector Tool", the flexible-segment tools "qf_Duct Flexible Segment Tool", "qf_Pipe Flexible Segment Tool", the system tools "qf_DuctSystem Tool", "qf_PipeSystem Tool", "qf_ElectricalSystem Tool", the routing tools "qf_DuctPlaceholder Tool", "qf_PipePlaceholder Tool", "qf_CableCarrierPlaceholder Tool", the electrical device and panel tools such as "qf_LightingFixture Tool", "qf_ElectricalSwitch Tool", "qf_BranchPanel Tool", "qf_SwitchBoard Tool"); a tool that is chosen already (kept by an earlier step's `"release": false`, or chosen by the module, such as a pane button that activates a system tool) is used as it stands)~"},
                 {"hover", "array of names", "none",
                  "objects the cursor moves over, one after another, without clicking (each put "
                  "under the cursor at its insertion point)"},
             },
             kModeFields,
             {
                 {"layer", "text", "the active layer", "made when missing (in an undo event \"New Layer\" of its own), then active"},
             },
             kRunFields,
             {
                 {"release", "true/false", "true", "releases the tool at the end of the step"},
                 {"show", "true/false", "false", "prints the tool's state before releasing it"},
             },
         }),
         R"~({ "step": "tool", "tool": "qf_DuctComponent Tool", "mode": [ { "group": 1, "item": 0 }, { "group": 2, "text": "50" } ], "runs": [ { "points": [[0, 0, 2800], [6000, 0, 2800]], "names": ["Duct-1"] } ] })~",
         R"~(chooses the tool as a user does (the host sends `Init`, then `DoSetUp`), makes the mode changes, and for each run moves the cursor to every point and clicks it, then completes or cancels the run; a question no answer is left for is cancelled, which stops the run, whose line then names it (`stopped by the unanswered question "Elbow radius"`, `stoppedBy` in the report; an `answer-dialog` step before it can answer a dialog in detail; a run whose names ask for more objects than the stopped run made stops the scenario naming the question); a run that drew in the placeholder material "---", as a new drawing's tools do until `set-defaults` gives them a material, says so (`drawn in the placeholder material "---"`, `placeholderMaterial` in the report), and so does one that drew a pipe or duct, in a material of the list, of a family type without a calculation method (`of the family type "Supply Air" without a calculation method`, `noCalculationMethod` in the report: see `set-defaults`); releases the tool (`DoSetDown`). Prints and reports each run's points, whether it was completed, the objects it created (name, kind, type, and `as` with the name the scenario gave it), the questions asked and the tip of the hot spot the run's first click lay on (`hotSpot`, printed as `started on the hot spot "..."`, when there was one) and of the one its last click lay on (`endHotSpot`, printed as `ended on the hot spot "..."`; in a layer seen in 2D plan projection the cursor lies on a hot spot at its plan position, whatever the hot spot's height), and the final mode bar (per group: enabled, radio or pull-down item, edit text, a pull-down's `choices`). Each pull-down change prints the group's label, the chosen item's text and the group's items as they stand after it (`mode [3] "Offset": "2800 mm" of [0 mm, 2800 mm, Custom]`). Each `hover` move prints what is highlighted and in which highlight colour, and the cursor the tool shows (`over Terminal-2: highlighted Terminal-2 in #fe0000, cursor Vazavazerev/Cursors/HandIndicating.png`); with `show` the step prints, before releasing the tool, the mode bar as the user sees it (each group by its number with its kind, image or label, chosen item, text and `(disabled)`), the help line, the highlight and cursor, what the tool drew in the last redraw (`drew rectangle ...`, `drew line ...` with the pen's settings and colour indexes) and each point the view was centred on during the step, and reports them under `state`; a mode change that the tool does not take (a missing or disabled group, an item past the end) stops the run. A drawing gets its discipline settings from its file, so a scenario that draws components names one in its `document`, `"document": {"file": "/projects/Building.vwx", "answers": [0]}` (without it the component table shows inches and empty sizes))~",
         &ScenarioPlayer::UseTool},
        {"set-family-type",
         "stores a family type's calculation method, abbreviation and settings",
         {
             {"discipline", "text", nullptr,
              "`pipe`, `duct`, `cablecarrier` or `electrical` (the family types cable carriers "
              "and "
              "electrical devices share)"},
             {"familyType", "text", nullptr,
              "the name of one of the drawing's family types of the discipline"},
             {"calculationMethod", "text", "kept",
              "the name of a registered friction-factor method (\"Altshul-Tsal equation\", "
              "\"Zigrang "
              "equation\", \"Colebrook-White equation\", \"Haaland equation\", \"Serghide "
              "equation\", or another module's), letter case ignored"},
             {"abbreviation", "text", "kept", "the family type's abbreviation"},
             {"settings", "object", "none",
              "field name to value in the family type's settings record (electrical: "
              "\"CircuitType\" 0 "
              "hidden, 1 straight, 2 squared, 3 curved; \"CircuitPrefix\", \"CircuitSeparator\", "
              "\"CreateCircuits\", \"TagAlignment\", \"MaxComponents\"; piping: \"FluidIndex\", "
              "\"FluidDataIndex\", \"DegreeOfFilling\")"},
         },
         R"~({ "step": "set-family-type", "discipline": "pipe", "familyType": "Hydronic Supply", "calculationMethod": "Colebrook-White equation", "abbreviation": "HS", "settings": { "DegreeOfFilling": 1 } })~",
         R"~(what the discipline's settings dialog stores for a family type: the method's identifier and the abbreviation (a new drawing's types have no method, so components get no hydraulic results until one is chosen), and the fields of its settings record ("FTSettings_Electrical_0" for the electrical type of id 0; each value checked against its field, as `set-settings` does); the drawing must already hold the discipline's family types and, for `settings`, the type's settings record, which the module makes when it first reads them; objects show the change at their next regeneration)~",
         &ScenarioPlayer::SetFamilyType},
        {"set-insulation",
         "stores a new insulation or lining of a discipline",
         {
             {"discipline", "text", nullptr, "`pipe` or `duct`"},
             {"name", "text", nullptr, "the insulation's or lining's name"},
             {"lining", "true/false", "false", "a lining instead of an insulation"},
             {"roughness", "number", "0", "a lining's roughness, mm"},
             {"ranges", "array", "none", "the thickness ranges"},
             {"ranges[].from", "number", nullptr, "where the range starts, mm"},
             {"ranges[].thickness", "number", nullptr, "the thickness in the range, mm"},
         },
         R"~({ "step": "set-insulation", "discipline": "pipe", "name": "Foam", "ranges": [ { "from": 0, "thickness": 20 } ] })~",
         R"~(what the discipline's settings dialog stores for a new insulation or lining: the definition under the next id of the drawing's hidden format ("Ducting_Insulation", "Piping_Lining", ...; made when missing) and its thickness ranges; prints the id, the format and the ranges)~",
         &ScenarioPlayer::SetInsulation},
        {"add-system",
         "stores a new system (a circuit for electrical)",
         {
             {"discipline", "text", nullptr, "`pipe`, `duct` or `electrical`"},
             {"name", "text", nullptr, "the system's name"},
             {"family", "whole number", nullptr, "the family's id"},
             {"familyType", "whole number", nullptr, "the family type's id"},
         },
         R"~({ "step": "add-system", "discipline": "pipe", "name": "Heating 1", "family": 0, "familyType": 0 })~",
         R"~(what the discipline's settings dialog stores for a new system (a circuit for `electrical`): the system at the end of the tagged list "QVSD" of the hidden format "Systems_Piping", "Systems_Ducting" or "Systems_Electrical" (made when missing), with the id after the largest stored (0 for the first) and the smallest number from 1 that no stored system has; prints and reports the id, name, number and format)~",
         &ScenarioPlayer::AddSystem},
        {"set-settings",
         "stores fields of a discipline's settings record",
         {
             {"discipline", "text", nullptr, "`pipe`, `duct` or `cablecarrier`"},
             {"values", "object", nullptr,
              "fields of the discipline's settings record (\"DuctSettings\", \"PipingSettings\", "
              "\"ElectricalSettings\") by name"},
         },
         R"~({ "step": "set-settings", "discipline": "duct", "values": { "UnitPrecision_Velocity": 2 } })~",
         R"~(what the settings dialog stores; the components show it at their next regeneration)~",
         &ScenarioPlayer::SetSettings},
        {"component-table", "prints and reports a table of every component of the drawing", {}, R"~({ "step": "component-table" })~", R"~(prints and reports a table of every component of the drawing: name, discipline and kind, size text, length, flow, velocity, friction factor, pressure drop, Reynolds number and flow state (named as the Object-Info pane names it), the hydraulic values in the display units of the discipline's settings as the module's custom-units service shows them; when the drawing has routing placeholders, a second table (reported as `placeholders`) lists each one's name, discipline, size text, length, family type, whether it is reversed and the names of the objects its connections store at its start, its end and on its body)~", &ScenarioPlayer::ComponentTable},
        {"label-table",
         "prints and reports a table of every segment label of the drawing",
         {
             {"boxes", "true/false", "false",
              "also the scale of the label's layer, the room its symbol takes there with its texts "
              "(`box`) and its symbol's frame (`frame`), each width × height in millimetres"},
         },
         R"~({ "step": "label-table" })~",
         R"~(prints and reports a table of every segment label ("QV_MEPLabel") of the drawing, in drawing order: its name, the object its "__OnID" names ("(none)" when none has the name), its insertion point in the layer, the symbol definition of the symbol instance it holds, its leader's length ("none" without one) and the values its symbol's record "MEPLabel_Fields" holds of the outer sizes at start and end, the flow, velocity, pressure drop and slope; with `boxes` then the scale of the label's layer, the box of its symbol instance as the host measures it (its texts at their size on the layer among it) and the box of its symbol's frame (the symbol's first closed polygon), "none" without; a box larger than the frame is a text that runs out of it; the report gives every field of that record under `fields`)~",
         &ScenarioPlayer::LabelTable},
        {"void-mappings",
         "stores the drawing's void definitions and mappings",
         {
             {"definitions", "array", "none",
              "the void definitions, each a set of objects of the drawing"},
             {"definitions[].name", "text", nullptr, "the definition's name, unique among them"},
             {"definitions[].objectType", "whole number", nullptr,
              "the kind of the objects it selects: 68 walls, 86 plug-in objects ..."},
             {"definitions[].objectName", "text", "empty",
              "the universal name of the plug-in objects it selects (\"Slab\", "
              "\"QV_DuctPlaceholder\" ...)"},
             {"definitions[].discipline", "whole number", "0",
              "the discipline of their voids: 0 other, 1 plumbing, 2 mechanical, 3 electrical, 4 "
              "architectural, 5 structural"},
             {"definitions[].fieldName", "text", "empty",
              "a field whose value selects the objects"},
             {"definitions[].value", "text", "empty", "the value the field must hold"},
             {"definitions[].recordName", "text", "empty",
              "the record format of the field; empty for the object's own parameters"},
             {"mappings", "array", "none", "the void mappings"},
             {"mappings[].name", "text", nullptr, "the mapping's name"},
             {"mappings[].hosts", "array of texts", "none",
              "the names of the definitions whose objects get voids"},
             {"mappings[].colliders", "array of texts", "none",
              "the names of the definitions whose objects pass through them"},
         },
         R"~({ "step": "void-mappings", "definitions": [ { "name": "Walls", "objectType": 68, "discipline": 4 }, { "name": "Ducts", "objectType": 86, "objectName": "QV_DuctPlaceholder", "discipline": 2 } ], "mappings": [ { "name": "Building", "hosts": [ "Walls" ], "colliders": [ "Ducts" ] } ] })~",
         R"~(what the manage-voids dialog stores: replaces the void definitions ('QVVD', a definition a row, each with a fresh identifier from the host's identifier source) and the void mappings ('QVVM', a row for each host, then each collider, of each mapping, naming the definition by its identifier) on the drawing's hidden record format "VoidSettings" (made when missing); a mapping without hosts and colliders keeps no row. Prints a line for each definition and mapping and reports their names, the definitions' identifiers and the mappings' lists; a mapping naming a definition the step does not give, or two definitions of one name, stop the run)~",
         &ScenarioPlayer::VoidMappings},
        {"void-table",
         "prints and reports a table of every void of the drawing",
         {},
         R"~({ "step": "void-table" })~",
         R"~(prints and reports a table of every void ("QV_Void") of the drawing, in drawing order (those a wall holds as its breaks where the wall stands): its name, number ("strID"), status, discipline and shape (as the Object-Info pane names them), net and gross size in mm ("Ø 200" round, "300 × 180" else), the objects its "__Host" and "__Clipper" name ("(none)" for -1, "(deleted)" for one that is gone), its IFC entity ("(none)" without one) and its latest dated comment: date (UTC, "2026-01-02 03:04:05"), owner's name and text ("(none)" without comments); when the drawing holds void definitions or mappings, two further tables (reported as `definitions` and `mappings`) list each definition's name, object kind, universal name and discipline, and each mapping's host and collider definitions by name ("(missing)" for an identifier no definition has))~",
         &ScenarioPlayer::VoidTable},
        {"ifc-mapping",
         "prints and reports the drawing's IFC data mappings",
         {},
         R"~({ "step": "ifc-mapping" })~",
         R"~(prints and reports each IFC data mapping the drawing stores (reported as `mappings`: its name, schema, whether it is the current one and its `types`), as a table of its object types in the order they entered it: a row per entity a type can become, the type's universal name and its entity ("(none)" when empty) on its first row, a formula choosing the entity (a text with a parenthesis) as "formula 1", "formula 2" ..., numbered in the order first used and printed in full below the table (reported as `formulas`); each entity's attributes with their formulas ("Name=[Object.Name]; Description=[Object.Description]") and its property sets with the formulas of their fields ("System: SystemName1=[Object.strFamily], SystemName2=[Object.strFamilyType]"); a type without entities shows "(none)"; "no IFC data mappings" when the drawing stores none)~",
         &ScenarioPlayer::IFCMappingTable},
        {"connector-table",
         "prints and reports a table of every connector of the drawing",
         {},
         R"~({ "step": "connector-table" })~",
         R"~(prints and reports a table of every connector of the drawing (duct, pipe, electrical, cable carrier; also those an equipment object holds in its profile group) from its stored parameters: name (an equipment object's connector without a name of its own as "Pump-1 connector"), kind, family, system, shape, size ("R 25" round, "400 × 200" else), depth, primary, flow (duct and pipe connectors, in the display unit of the discipline's settings), link ("__OnID") and the object the link names ("(missing)" when none has the name))~",
         &ScenarioPlayer::ConnectorTable},
        {"panel-loads",
         "prints and reports the panels with their circuits, devices and loads",
         {},
         R"~({ "step": "panel-loads" })~",
         kPanelLoadsDetails,
         &ScenarioPlayer::PanelLoads},
        {"list-definitions",
         "lists the MEP definitions the drawing holds",
         {},
         R"~({ "step": "list-definitions" })~",
         R"~(lists the MEP definitions the drawing holds, read from the module's hidden record formats and tagged data: `insulations` and `linings` per discipline with their thickness ranges, `systems` per discipline, each with its `members` (the names of the connectors its settings record lists, "(deleted)" for one that is gone), `familyTypes` per discipline, `fluids` with their temperature rows, `levels`, `operatingAreas` by object (named as the scenario named it), and every field of the `settings` records ("DuctSettings", "PipingSettings", "ElectricalSettings"); removed entries are left out)~",
         &ScenarioPlayer::ListDefinitions},
        {"plugin-style",
         "makes a plug-in style of an object, or has the object follow one",
         {
             {"object", "text", nullptr, "a plug-in object"},
             {"style", "text", nullptr, "the style's name"},
             {"settings", "object", "none",
              "parameter name (letter case ignored) to setting: 1 the parameter takes the "
              "style's "
              "value, 0 each object keeps its own, other values kept as given"},
         },
         R"~({ "step": "plugin-style", "object": "Main-1", "style": "Pipe main" })~",
         R"~(when no object has the style's name, makes a plug-in style of it from the object (a symbol definition holding a copy of the object, which follows the style too); otherwise the object follows that symbol definition. The object's sink hears the host's style events: making a style sends `OnCreatePluginStyle`, then `OnFinalizeCreatePluginStyle`; following one sends `OnUpdateStyledObject`, then `OnFinalizeUpdateStyledObject`. Then sets the settings on the style, in the order of the parameter names' characters; reports whether the style was made, its reference number and the `events` sent (event, object, the sink's answer))~",
         &ScenarioPlayer::SetPluginStyle},
        {"edit-object",
         "the user double-clicks a plug-in object or style to edit it",
         {
             {"object", "text", nullptr,
              "a plug-in object of a module's type, or a plug-in style (by the name of its "
              "symbol "
              "definition)"},
         },
         R"~({ "step": "edit-object", "object": "Main-1" })~",
         R"~(the user double-clicks the object to edit it: its sink hears `OnSpecialEditID` and the edit id it sets is kept; a style is edited through its own instance, whose sink hears `OnEditPluginStyle`. Prints and reports each event with the sink's answer (and the edit id); any other object stops the run)~",
         &ScenarioPlayer::EditObject},
        {"double-click-symbol",
         "a double-click on a symbol in the resource browser",
         {
             {"symbol", "text", nullptr, "the name of a symbol definition"},
         },
         R"~({ "step": "double-click-symbol", "symbol": "Pipe main" })~",
         R"~(a double-click on the symbol in the resource browser; reports the tool the supports activated (`activatedTool`, null for none))~",
         &ScenarioPlayer::DoubleClickSymbol},
        {"import-symbols",
         "imports symbols from a library of the plug-ins' content folder",
         {
             {"library", "text", nullptr,
              "a library file's path below the plug-ins' content folder (13), such as "
              "\"Zeruzid/Duct "
              "- Air Terminals/Zeruzid Equipment.vwx\""},
             {"symbols", "array of names", "all",
              "the names of its symbol definitions to import"},
         },
         R"~({ "step": "import-symbols", "library": "Zeruzid/Duct - Air Terminals/Zeruzid Equipment.vwx", "symbols": ["In-line Duct Fan 250"] })~",
         R"~(a user drags the symbols from the resource browser into the drawing: each is imported with what it needs (record formats, classes); one the drawing holds already stays as it is. Prints and reports the names imported; a library that holds no symbols or cannot be read (the reader's fault is named), a name it does not hold, or one the drawing gives an object that is no symbol definition stops the run)~",
         &ScenarioPlayer::ImportSymbols},
        {"import-resources",
         "imports resources of one type from a library file of a host folder",
         {
             {"type", "whole number", nullptr,
              "the resources' type: 16 symbol definitions, 18 worksheets"},
             {"library", "text", nullptr,
              "the library file's path below the folder, such as \"Zeruzid Reports.vwx\" (the "
              "default "
              "report worksheets, in folder 120 once the first start-up built them)"},
             {"folder", "whole number", "13 (the plug-ins' content)",
              "the host folder: its application copy holds the library, or else its user copy "
              "(120 reports)"},
             {"names", "array of names", "all", "the names of the resources to import"},
         },
         R"~({ "step": "import-resources", "type": 16, "folder": 13, "library": "Zeruzid/Duct - Air Terminals/Zeruzid Equipment.vwx", "names": ["Wash-hand Basin"] })~",
         R"~(a user drags the resources from the resource browser into the drawing: each is imported with what it needs; one the drawing holds already stays as it is. Prints and reports the names imported; a type other than 16 or 18, a library that holds none of the type or cannot be read (the reader's fault is named), a name it does not hold, or one the drawing gives an object of another kind stops the run)~",
         &ScenarioPlayer::ImportResources},
        {"symbol-connectors",
         "prints and reports the connectors inside the drawing's symbol definitions",
         {},
         R"~({ "step": "symbol-connectors" })~",
         R"~(prints and reports a table of the connectors inside the drawing's symbol definitions (those an equipment object copies from its symbol), in definition-list and member order: symbol, connector name, kind, family, shape, size, flow direction, axis (the connector's z axis in the symbol), primary, and the flow bounds "MinFlow" and "MaxFlow" in l/s (a library has no settings of display units))~",
         &ScenarioPlayer::SymbolConnectorTable},
        {"object-info",
         "shows an object's Object-Info pane and makes changes in it",
         {
             {"object", "text", "none (then `defaults`)", "the name of a plug-in object"},
             {"defaults", "text", "none",
              "a parametric type's universal name: its default record (\"settings mode\")"},
             {"changes", "array", "none", "what the user changes in the pane, in order"},
             {"changes[].row", "text", "none",
              "the row by its label, letter case ignored, a visible row first"},
             {"changes[].parameter", "text", "none",
              "the row by its bound parameter, letter case ignored"},
             {"changes[].id", "whole number", "none", "the row by its widget id"},
             {"changes[].text",
              "text or number", "none", R"~(typed; a measure may carry a unit mark of its kind and is converted from that unit as a host does: "3600 mm", "3.6 m" and "360 cm" are all 3600 mm; lengths take mm, cm, m, km, in or ", ft or ', angles °, deg or rad, areas mm², cm², m² (or mm2 ...), volumes mm³, cm³, m³ (or mm3 ...) or l; a number with a mark of another kind, "5 kg" or "3 m²" for a length, is refused with the reason and stops the run; a numeric parameter refuses a text that is no number and keeps its value; a row of a whole number, a real number, a coordinate, an angle, an area or a volume (host widget types 1, 3, 10, 11, 20, 21, 22) that the provider fills itself refuses, with the reason, a text that is no value of its kind, and stops the run)~"},
             {"changes[].choose", "text", "none", "a pop-up entry by its text or key"},
             {"changes[].tick", "true/false", "none", "a check box"},
             {"changes[].press", "whole number", "none",
              "a button, or a selector with the code of the part pressed"},
             {"changes[].expect", "text", "none",
              "`refused`: the pane must refuse the change, itself (a fraction in a whole-number row) or "
              "with an alert (a value outside the parameter's limits, a radius the fitting's neighbours "
              "leave no room for); the step prints `the row \"LABEL\" (id N) refused VALUE`, with the "
              "pane's reason when it gives one, and goes on, but the run fails when the change is taken"},
             {"position", "true/false", "false",
              "true: also prints the host's own rows of the object's place, X, Y and Z of its "
              "insertion point in document units, X and Y counted from the user origin as the host shows "
              "them, after the changes, and reports them as `position` [x, y, z]"},
         },
         R"~({ "step": "object-info", "object": "Main-1", "changes": [ { "row": "Material", "choose": "Steel tube medium series" } ] })~",
         R"~(shows the object's Object-Info pane as the host does (the type's pane provider, or the host's own pane of every parameter not beginning with `__`), makes the changes in order (each reaches the provider before the value is stored; the object is then reset unless the provider says not to; each change is one undo event named after the row's label, holding the object's before and after records and whatever the provider, the reset and the pane's showing again (a button the provider serves in its Update, such as a dialog it opens) recorded), prints the visible rows (indented label and the value shown: a pop-up's entry text, a length, angle, area or volume parameter (or row of that widget type) as a dimension text in document units with its unit mark while dimension texts carry marks, a real at the document's precision) and reports every row (id, host widget type, label, value, visible, enabled, indent, red text and read-only when set, bound parameter, a pop-up's choices) and the points the pane marked in the drawing (`"markedPoints"`, such as the end of a junction's active leg), each printed as `marked X, Y, Z`, in the drawing's coordinates as dimension texts like the rows; the pane is hidden at the end. A change the row does not take (hidden, disabled, read-only, of another kind, a value that is no choice) stops the run, unless it is marked `"expect": "refused"`)~",
         &ScenarioPlayer::ShowObjectInfo},
        {"cursor-handle", "drags a plug-in object's custom control point as a user does",
         Joined({
             {
                 {"object", "text", nullptr, "the name of a plug-in object"},
                 {"handle", "whole number", nullptr,
                  "the index of its custom control point (negative is on no handle)"},
                 {"moves", "array of points", "none",
                  "cursor positions, [x, y] or [x, y, z] in the active layer's plane"},
                 {"cancel", "true/false", "false", "the user gives up instead of releasing"},
             },
             kRunFields,
             {
                 {"release", "true/false", "true",
                  "releases the tool the press chose afterwards"},
             },
         }),
         R"~({ "step": "cursor-handle", "object": "Main-1", "handle": 1, "moves": [[5000, 500, 2800]] })~",
         R"~(asks the type's cursor-handle provider about the handle (image and offset, visibility, type, cursor, cue text) and plays a drag as a user does, in one undo event "Drag Handle": the press on the handle, each move (the provider gets the cursor in plan and in 3D; the drag is measured in plan in the plan projection, else from the reference point the provider handed at the press) and the release, or the user giving up (the event is then undone); prints the answers, the press's answer and reference point, each move's feedback (2D and 3D lines, ovals, boxes, each with its pen: program variables 250, 251, 260, 262, 263; the interactive objects the provider showed as 3D lines) and data bar, and each object the event recorded with its kind, path and handles (place, cue text, hidden ones marked; in the layer's coordinates, an object inside another placed where that one holds it); a press that chose a tool (a placeholder's end handle starts its routing tool) names it, then its `runs` are drawn as the `tool` step draws them (a step with `runs` whose press chose no tool is refused))~",
         &ScenarioPlayer::CursorHandle},
        {"drag",
         "drags an object with the selection tool as a user does",
         {
             {"object", "text", nullptr, "the object's name"},
             {"from", "point", nullptr, "[x, y] or [x, y, z] in the active layer's plane"},
             {"to", "point", nullptr, "[x, y] or [x, y, z] in the active layer's plane"},
             {"via", "array of points", "none", "cursor positions before `to`"},
             {"drop", "true/false", "true", "false cancels the drag at `to`"},
         },
         R"~({ "step": "drag", "object": "Main-1", "from": [2500, 0], "to": [2500, 500] })~",
         R"~(drags the object with the selection tool as a user does: selects it (alone when it was not selected), sends its type's sink a drag message at each cursor position, and on the drop moves the selection by the drag in one undo event "Drag" as the `move` step moves objects (between the notifications "MovS" and "MovE") and then, in the same event, resets once each moved object whose type declares that its objects are reset on a move (radiators, connectors, equipment); prints and reports the drag messages, the feedback lines the module drew in the last message (counted by the highlight colour, program variable 1809, and pen colour, 262, each was drawn in; the report gives each line with its `highlight` and `penColor`), what it drew on the screen in that message (`screen`: ovals and boxes with their corners and pen colour), each object the host reported when the module tracked the tool (`tracked`, null for nothing) and every plug-in object whose path moved, with its placed ends before and after; while the drag messages run the host's drag state is 1 and each message is a drag message; while it runs, the object under the cursor the host gives the module is the topmost one (other than the dragged object and the selection) whose plan geometry lies within 0.1 mm of the cursor, and the step prints and reports (`highlighting`, null for a clearing; `dragPoints`) each tool highlighting and each drag point the module asked for, also while the drop moves the objects. A drop that would put a point of an object past the drawing's limits is refused as `move` refuses it, naming the field `to`)~",
         &ScenarioPlayer::DragObject},
        {"rotate",
         "turns the selection about a centre as a user does",
         {
             {"objects", "array of names", "the selection",
              "the objects to turn, in this order, selected first"},
             {"angle", "number", nullptr, "degrees, counter-clockwise"},
             {"centre", "point", "the origin", "[x, y] in the active layer's plane"},
         },
         R"~({ "step": "rotate", "objects": ["Probe-1"], "angle": 90, "centre": [1000, 0] })~",
         R"~(selects the objects named (alone, as a user selects what the command is to edit; refused for an object a user cannot select, as by `select`) and turns each (the selected ones, in drawing order, when the step names none) about the centre in one undo event "Rotate", as the host's rotate command does: between the notifications "MovS" (a move started) and "MovE" (it ended), the object gets the change (state 1) and then the turn (state 2) with what still stands of it after the change was delivered, and an object whose type declares that its objects are reset on a move is reset; prints and reports each object's place and rotation afterwards (a circuit object stays at the origin, unrotated); with nothing selected nothing happens; a turn that would put an object past the drawing's limits is refused as `move` refuses it, naming the field `centre`)~",
         &ScenarioPlayer::Rotate},
        {"mirror",
         "mirrors the selection across an axis as a user does",
         {
             {"objects", "array of names", "the selection",
              "the objects to mirror, in this order, selected first"},
             {"from", "point", nullptr, "[x, y]: a point of the axis in the active layer's plane"},
             {"to", "point", nullptr, "[x, y]: a second point of the axis, not `from`"},
         },
         R"~({ "step": "mirror", "objects": ["Probe-1"], "from": [1000, 0], "to": [1000, 1000] })~",
         R"~(selects the objects named as `rotate` does and mirrors each (the selected ones, in drawing order, when the step names none) across the line through `from` and `to` in one undo event "Mirror", as the host's mirror command does: as `rotate` turns them, the object gets the change (state 1) and then the mirror (state 2), and an object whose type declares that its objects are reset on a move is reset; prints and reports each object's place, the direction of its x axis and that it now stands mirrored (a circuit object stays at the origin, unmirrored); with nothing selected nothing happens; a mirror that would put an object past the drawing's limits is refused as `move` refuses it, naming the field `to`)~",
         &ScenarioPlayer::Mirror},
        {"move",
         "moves the selection by a vector as a user does",
         {
             {"by", "point", nullptr, "the vector, [x, y] or [x, y, z]"},
             {"objects", "array of names", "the selection",
              "the objects to move, in this order, selected first"},
         },
         R"~({ "step": "move", "objects": ["Probe-1"], "by": [0, 500] })~",
         R"~(selects the objects named as `rotate` does and moves them (the selected ones, in drawing order, when the step names none) by the vector in one undo event "Move", as the host's move command does: between the notifications "MovS" (a move started) and "MovE" (it ended), each object is recorded and moved, which sends it the change (state 1) carrying the move, so that a module can keep what belongs to it in step; once all of them moved, each whose type declares that its objects are reset on a move is reset; prints and reports the objects the event recorded (`recorded`, each once, in the order first recorded), those the module moved along included; with nothing selected nothing happens. A move that would put a point of an object past the drawing's limits (a coordinate beyond ±1e100 mm) is refused by the host, which moves nothing, and stops the scenario naming the step, the field and the object: `step 4 (move): field "by": the host refused the move, which would put "Probe-1" past the drawing's limits (every coordinate from -1e100 to 1e100 mm); nothing moved`)~",
         &ScenarioPlayer::MoveObjects},
        {"delete",
         "deletes the selection as a user does",
         {
             {"objects", "array of names", "the selection",
              "the objects to delete, in this order, selected first"},
         },
         R"~({ "step": "delete", "objects": ["Probe-1"] })~",
         R"~(selects the objects named as `rotate` does and deletes them (the selected ones, in drawing order, when the step names none) in one undo event "Delete", as the host's delete command does: the notification "DelS" (a deletion started), then each object still in the drawing gets state 14 (about to be deleted) and is deleted, then the notification "DelE" (the deletion ended); what the module deletes or changes on state 14 (a companion label) goes into the same event; prints and reports the objects named and the objects the event recorded (`recorded`); with nothing selected nothing happens)~",
         &ScenarioPlayer::DeleteObjects},
        {"undo",
         "undoes the last undo event as a user does",
         {},
         R"~({ "step": "undo" })~",
         R"~(undoes the last undo event that ended (a step's, a command's or a tool's): every object it recorded gets back the state it had before, the objects it deleted come back in their places and those it created go; the event leaves the journal, so that the next undo undoes the one before; prints and reports the event's name (`undone`) and the objects it recorded (`recorded`, those back in the drawing by their names); an event that changed the active layer (`set-layer`'s `active`) gives back the layer active as it began, printed as `active layer Design Layer-1 again` (`activeLayer`). Events are undone as far back as the host's undo levels (20) and its undo memory (1 GB, the oldest events dropped whole past it) reach: without one left, the step prints that there is nothing to undo and reports `undone` null)~",
         &ScenarioPlayer::Undo},
        {"copy-paste",
         "copies the selection and pastes it as a user does",
         {
             {"objects", "array of names", "the selection",
              "the objects to copy, in this order, selected first"},
             {"by", "point", "[0, 0, 0]", "where the copies go from their objects, [x, y] or [x, y, z]"},
             {"names", "array of names", "none",
              "names for the copies, in the order of their objects, as a tool run's `names`"},
         },
         R"~({ "step": "copy-paste", "objects": ["Probe-1"], "by": [2000, 0], "names": ["Probe-2"] })~",
         R"~(selects the objects named as `rotate` does, copies them (the selected ones, in drawing order, when the step names none) and pastes the copies in one undo event "Paste", as the host's copy and paste commands do: the objects selected are deselected, each object is copied with its contents, records and tagged data but without its name, the copy put at the front of the active layer, moved by the vector (a paste sends no move) and selected; then, between the notifications "RstS" (a reset of several objects started) and "RstE" (it ended), each copy gets state 13 (added to the drawing) and state 0 (created), and each is reset, so that a module does once at the end what each copy's regeneration would do for all (the panels sum once for the step); prints and reports the copies (`pasted`, each with its name, kind and type, and the name given it as `as`) and the objects the event recorded (`recorded`); undoing the event takes the copies out and selects what was selected before; with nothing selected nothing happens. A paste that would put a copy past the drawing's limits is refused as `move` refuses it, naming the field `by`)~",
         &ScenarioPlayer::CopyPaste},
        {"context-menu",
         "right-clicks an object and chooses an item of its context menu",
         {
             {"object", "text", nullptr, "the object's name"},
             {"item", "text or whole number", nullptr,
              "an item's text or an id (a number, sent as given even when no item has it)"},
         },
         R"~({ "step": "context-menu", "object": "Main-1", "item": "Apply Slope..." })~",
         R"~(right-clicks the object (selecting it alone when it was not selected), shows the menu its type's sink fills and chooses the item, which runs in one undo event named after it; prints and reports the items (`-` for a separator), the id chosen and the module's answer, every plug-in object whose path changed and the selection afterwards (a dialog the item opens is answered by an `answer-dialog` step before))~",
         &ScenarioPlayer::UseContextMenu},
        {"answer-dialog", "plays the user in the next dialog of a title or tag",
         Joined({
             {
                 {"dialog", "text", "the next dialog",
                  "the title or saved-settings tag of the dialog (the tag alone, or its category "
                  "followed by the tag), or a question's text"},
                 {"actions", "array", nullptr, "what the user does, in order"},
             },
             kDialogActionFields,
         }),
         R"~({ "step": "answer-dialog", "dialog": "Zeruzid/PathManagerDialog", "actions": [ { "do": "read", "control": 7 }, { "do": "cancel" } ] })~",
         R"~(plays the user in the next dialog of that title or tag (the next dialog of any name without `dialog`); given before the step that opens the dialog; a folder chooser is answered the same way, a file chooser too (a file to open must exist, and every file must have the chooser's extension), a question alert too when `dialog` is its text (a question that offers to remember its answer has the check box 4: pressed, the host keeps the answer as the question's saved setting and from then on answers with it without asking); `read` prints what a control shows at that moment, a list browser's column titles (between `[` and `]`) and rows (`* ` before a selected row, cells separated by ` | `, text in bold between `**`, italic between `_`, underlined between `__`) under a line naming the control and its number of rows, what a custom-drawn control painted last (one line per item: `blank`, `pen`, `brush`, `fill ... in (r, g, b)`, `line ... , pen (r, g, b)`, `text "..." at (x, y), Arial 14 bold underlined`, `image PATH W x H at (x, y)`) under a line naming it and its number of items, any other control's value on that line, each line also kept in the dialog's notes; on a custom-drawn control `mouse-move` and `wheel` reach the control, `press` clicks its centre, and the host repaints it after each event in which it asked to be (`Refresh`); the dialog's record in `report.json` gives its last painting under `details`; an action the host refuses (a control that does not exist, is hidden or disabled, a value or row it does not take, a path a chooser does not take, a dialog already closed) prints `refused: REASON`, the user plays no further action of that dialog, and the run fails (exit status 1) once the step during which the dialog opened is done, naming this step, the action and that step: `step 12 (answer-dialog): refused: Edit Record Fields: control 10 (edit text): disabled (actions[2] "set", in step 13 "run-menu-command")`; an action marked `"expect": "refused"` prints `refused as expected: REASON` and the user goes on, but the run fails when the host takes that action (`not refused: ...`); an answer whose dialog never opens fails the run when the scenario ends, naming the first such step: `step 7 (answer-dialog): no dialog "Edit Record Fields" opened to play its actions` (answers queued for the same dialog answer its openings in turn, one each, so a later one waiting behind an earlier one is no fault, only one left over at the end is); `report.json` lists every refusal under `dialogs`, `rejectedActions`)~", &ScenarioPlayer::AnswerDialog},
        {"run-menu-command",
         "runs an item of a registered menu command",
         {
             {"name", "text", nullptr, "the menu command's universal name"},
             {"item", "whole number", "0", "the chosen item, counted from 1"},
             {"names", "array of names", "none",
              "names for the objects the command creates, in drawing order, as a tool run's "
              "`names`"},
         },
         R"~({ "step": "run-menu-command", "name": "QV_PathManager" })~",
         R"~(the host makes the registered menu command, gets its event sink and runs the item; prints and reports how many dialogs it showed and the top-level objects it created (name, kind, type, and `as` with the name the scenario gave it). An exception that ends the command stops at the host, as no exception crosses from a module to a host: the host's critical alert names the command and the fault, and what the command changed stays one undo event)~",
         &ScenarioPlayer::RunMenuCommand},
        {"send-notification",
         "sends a host notification to the object-update supports that subscribed it",
         {
             {"code", "text", nullptr,
              "four characters (\"DOCC\", \"PObj\", \"AppA\", \"Orgn\", \"CLAS\", ...)"},
             {"data", "whole number", "0", "the notification's data"},
         },
         R"~({ "step": "send-notification", "code": "PObj" })~",
         R"~(sends the host notification to the object-update supports that subscribed it)~",
         &ScenarioPlayer::SendNotification},
        {"set-document",
         "sets the document's file, drawing-header state and length unit",
         {
             {"file", "text or null", "kept", "a path, or null for none"},
             {"drawingHeader", "true/false", "kept", "whether the drawing has a header"},
             {"lengthUnit", "text", "kept",
              "the unit lengths are shown and typed in: \"mm\", \"cm\", \"m\", \"in\" or \"ft\" "
              "(a new "
              "drawing is in mm); sets the unit's default precision"},
         },
         R"~({ "step": "set-document", "file": "/projects/Office.vwx", "lengthUnit": "m" })~",
         R"~(sets the document's properties; reports the file, drawing-header state and length unit)~",
         &ScenarioPlayer::SetDocument},
        {"set-user-origin",
         "moves the document's user origin as a user does",
         {
             {"x", "number", "0", "the origin's x in the drawing, mm"},
             {"y", "number", "0", "the origin's y in the drawing, mm"},
         },
         R"~({ "step": "set-user-origin", "x": 1000, "y": 500 })~",
         R"~(sets the user origin, the point of the drawing from which coordinates are shown, saved with the drawing; prints it with its numbers in full (`user origin (1000, 500)`, `user origin (2500001234.5, 5800000000)`) and reports it, then sends the host notification "Orgn" to the object-update supports that subscribed it; the move and what the module does on "Orgn" are one undo event "Set User Origin")~",
         &ScenarioPlayer::SetUserOrigin},
        {"edit-user-file",
         "edits a line of a text file of the user's content or settings folder, as a user does outside the host",
         {
             {"file", "text", nullptr,
              "the file's path below the user's folder, its parts separated by \"/\""},
             {"folder", "text", "\"content\"",
              "the user's folder: \"content\", the user's copy of the plug-ins' content folder (13), or "
              "\"settings\", the user's settings folder (15)"},
             {"line", "whole number", nullptr,
              "the line replaced, from 1; one past the last adds a line; line 1 of a missing file makes it"},
             {"text", "text", nullptr, "the line's new text"},
             {"encoding", "text", "\"UTF-8\"",
              "\"Latin-1\" saves the line's text a byte a character, as an 8-bit editor does"},
         },
         R"~({ "step": "edit-user-file", "file": "Zeruzid/Electrical/Demand factors.csv", "line": 3, "text": "2;Socket outlets;4O;0" })~",
         R"~(replaces the line of the file (a text file the module reads, such as a table file) with the text, or adds it after the last line, as a user does in a text editor or a spreadsheet while the host runs, and saves the file with "\n" line ends; prints and reports the file, the line and its text before and after (`Zeruzid/Electrical/Demand factors.csv, line 3: "2;Socket outlets;40;0" -> "2;Socket outlets;4O;0"`, followed by ` in Latin-1` for an 8-bit line). A path that leaves its folder or names no file (a missing file but for its line 1), a line beyond the one after the last, and a Latin-1 line holding a character Latin-1 has not, stop the scenario)~",
         &ScenarioPlayer::EditUserFile},
        {"list-workspaces",
         "lists the current workspace and each workspace file of the user's workspace folder",
         {},
         R"~({ "step": "list-workspaces" })~",
         R"~(prints and reports the current workspace and each workspace file of the user's workspace folder (18) with its menu bar's menus and its tool palettes with their tool sets; a file that is no workspace is listed as such)~",
         &ScenarioPlayer::ListWorkspaces},
        {"set-workspace",
         "makes a workspace of the user's workspace folder the current one",
         {
             {"name", "text", nullptr, "the workspace's name, its file's without \".vww\""},
         },
         R"~({ "step": "set-workspace", "name": "Standard" })~",
         R"~(makes the workspace the current one, as the user chooses it in the host's menu of workspaces, and prints it; the workspace folder must hold its file)~",
         &ScenarioPlayer::SetWorkspace},
        {"read-workbooks",
         "prints workbooks: their sheets and cells",
         {
             {"paths", "array of texts", "the user chooses",
              "the workbooks' paths; relative ones are taken inside the run's output folder"},
         },
         R"~({ "step": "read-workbooks", "paths": ["out/Pipes.xlsx"] })~",
         R"~(prints and reports each workbook (".xlsx"): its sheets in order, each with its cells in row order, a cell's value (a number, a text or true/false; a formula by the value it was saved with) and its solid fill as (r, g, b); a file that is no workbook is reported with the reason. Without `paths` the user picks the workbooks in the host's file chooser "Read workbooks" (open form, several files, ".xlsx"), answered by `answer-dialog` with `choose-files` or `choose-file`; Cancel reads none)~",
         &ScenarioPlayer::ReadWorkbooks},
        {"system-test",
         "runs the system tests of the classes registered in the system-test group",
         {
             {"tests", "array of whole numbers", "none",
              "indexes of tests to run one by one after all"},
         },
         R"~({ "step": "system-test", "tests": [0, 1] })~",
         R"~(runs the system tests of every class registered in the system-test group as the host does: asks each class for its name and category, contact, number of tests and each test's name, runs all its tests and then each test of `tests` alone (an index past the end too), each run with a context of its own; prints and reports what it asked and each run's result)~",
         &ScenarioPlayer::RunSystemTests},
        {"list-routines",
         "lists the routines of every registered script-function library",
         {},
         R"~({ "step": "list-routines" })~",
         R"~(the host makes every registered script-function library and reads its routine table; prints and reports the routines under their category (categories in alphabetical order, routines in table order): name, parameters with their argument types, result type, description, library and index in its table)~",
         &ScenarioPlayer::ListRoutines},
        {"script",
         "calls a script routine as a script does",
         {
             {"routine", "text", nullptr, "the routine's name"},
             {"arguments", "object", "none",
              "values by parameter name: a whole number (argument types 1, 3, 41), true/false "
              "(16), "
              "a text (18, 45), or for a handle (25) an object's name or null; an argument "
              "returned "
              "through its parameter may be left out"},
         },
         R"~({ "step": "script", "routine": "QV_GetFamilyName", "arguments": { "DisciplineIndex": 1, "FamilyIndex": 0 } })~",
         R"~(calls the routine as a script does: the host builds the argument table of the routine's declared types, hands it with the routine's index to the library and reads it back; prints and reports the result and every argument after the call. A call the table does not describe (an unknown routine or parameter, a missing argument, a value of another type or beyond a 16- or 32-bit integer) is refused by the host, which stops the run with the host's message, e.g. `"QV_GetPanel": the argument "PanelIndex" must be long integer (type 3), not a text`. A routine that ends with an exception is stopped by the host with a critical alert naming the routine and the fault, and the call is reported as not done)~",
         &ScenarioPlayer::CallScript},
        {"worksheet",
         "types cells of a worksheet, sets its database rows' operators and shows it "
         "recalculated",
         {
             {"name", "text", nullptr, "the worksheet's name"},
             {"rows", "whole number", "none",
              "with `columns`: makes the worksheet of that size when the drawing has none of the "
              "name"},
             {"columns", "whole number", "none", "the columns of a worksheet made (see `rows`)"},
             {"cells", "array of objects", "none",
              "cells typed in order, before the recalculation"},
             {"cells[].row", "whole number", nullptr, "the cell's row, from 1"},
             {"cells[].column", "whole number", nullptr,
              "the cell's column, from 1; 0 for a row's criterion"},
             {"cells[].formula", "text", nullptr,
              "a formula (`='Title'`, `='Record'.'Field'`, `=RUNSCRIPT(120; 'file')`, `=Count`, "
              "`=Layer`, "
              "`=Class`, `=DATABASE((...))` in column 0) or a typed value; empty clears the "
              "cell"},
             {"operators", "array of objects", "none", "column operators set on database rows"},
             {"operators[].row", "whole number", nullptr, "the database row"},
             {"operators[].sort", "array of whole numbers", "none",
              "up to three columns ordering the sub-rows, the first deciding first"},
             {"operators[].summarize", "array of whole numbers", "none",
              "up to three columns whose equal values merge sub-rows (numbers summed)"},
         },
         R"~({ "step": "worksheet", "name": "Duct report", "rows": 2, "columns": 1, "cells": [{ "row": 2, "column": 0, "formula": "=DATABASE(((R IN['QV_DuctComponent'])))" }, { "row": 2, "column": 1, "formula": "='QV_DuctComponent'.'Material'" }], "operators": [{ "row": 2, "sort": [1] }] })~",
         R"~(types the cells in order, sets the operators and recalculates the worksheet as the host does on request; prints and reports whether the worksheet is shown to the user (`shown`: the module asked the host to show it) and every row: a plain row with what its cells show, a database row with its criterion, its operators and each sub-row (one per object its criterion lists, sorted and merged by the operators) with what its cells show for that object. A formula the host cannot work out shows `#ERROR`; a criterion it cannot read lists no object. A worksheet the drawing lacks, a cell outside the worksheet, or operators on a row that is no database row or naming a column it lacks stop the run)~",
         &ScenarioPlayer::ShowWorksheet},
        {"list-objects",
         "prints and reports the objects on the drawing's layers with their places",
         {
             {"layer", "text", "every layer", "the layer whose objects are listed"},
             {"details", "true/false", "false",
              "also each symbol instance's symbol, each object's class and its turn"},
         },
         R"~({ "step": "list-objects", "layer": "Ground floor" })~",
         R"~(prints and reports a table of the objects at the top of the drawing's layers (or of the one layer named), layer by layer in drawing order: the object's name (the label vzhost uses for an unnamed object, "kind 5"), its kind number, for a plug-in object (kind 86) its type's universal name, its layer, and the offset of its own matrix in its layer, X, Y and Z in document units; with `details`, also the symbol definition of a symbol instance (empty for other objects), the object's class and the turn of its own matrix about the z axis in whole degrees (-179 to 180); a drawing without objects prints "no object" instead. The report lists the rows under `objects` (`name`, `kind`, `type`, `layer`, `x`, `y`, `z`, and `symbol`, `class`, `angle` with `details`); a layer the drawing does not have stops the scenario)~",
         &ScenarioPlayer::ListObjects},
        {"profile-group",
         "the user edits a plug-in object's profile group",
         {
             {"object", "text", nullptr, "the plug-in object"},
             {"add", "array of names", "none",
              "objects on a layer that go into the group, at its end"},
             {"remove", "array of names", "none",
              "members of the group that go onto the object's layer"},
         },
         R"~({ "step": "profile-group", "object": "Probe-1", "add": ["Main-1"] })~",
         R"~(the user enters the object's profile group as the host lets a user do (the type's special-groups provider is asked, when it offers one; a plug-in object without a profile group is given an empty one first, as `profileOf` of create-object does), moves the objects of `add` into it and the members of `remove` out of it onto the object's layer, each keeping its place in the drawing (its own matrix is then read in the object's coordinates, or in the layer's), and leaves it; then the host sends the object state 6, once, as its profile group's members changed. All of it is one undo event. Every name is looked up before anything moves: a name of nothing, a group that cannot be entered, an object to add that does not lie on a layer, one to take out that is no member, or a name given twice stops the scenario with nothing changed. Prints the counts and reports the `object`, the objects `added` and `removed` and the group's `members` afterwards)~",
         &ScenarioPlayer::EditProfileGroup},
    };
    // Hands out the one table by reference, not a copy. Because nothing is added to or removed
    // from it after it is built, references and pointers to its entries and their fields stay good
    // until the program's static objects are destroyed. A table that could grow at run time would
    // break this, as a vector moves its elements when it reallocates.
    return steps;
}
// clang-format on

const StepField* StepEntry::FieldNamed(const std::string& read) const {
    // The fields are tried in table order and the first match is returned, without telling which
    // list it belongs to. In worksheet, "row" finds `cells[].row` and not the later
    // `operators[].row`; in tool, "hover" finds the step's own `hover` before `runs[].hover`; in
    // void-mappings, "name" finds `definitions[].name`. The result therefore shows that the step
    // knows a field of that name somewhere, not that the field fits at a given place in the step.
    for (const StepField& field : fields) {
        // This string serves only for searching and cutting. The pointer returned further down is
        // to the field in the entry's own list, so it outlives this local copy.
        const std::string name = field.name;
        // Searches from the end, because a name can hold the marker more than once. In
        // "runs[].mode[].group" the markers start at 4 and 11; taking the last one leaves "group",
        // while the first would leave "mode[].group", which is not a name found in a scenario's
        // entry. A top-level field such as "runs" has no marker and gives npos.
        const size_t entry = name.rfind("[].");
        // The npos case has to be kept apart: npos + 3 wraps round to 2, so "object" would be cut
        // to "ject" and top-level fields would no longer be found. The 3 is the length of "[].".
        // The comparison is exact and respects letter case, and it is made after the cut: "points"
        // finds `runs[].points`, but asking for the full "runs[].points" finds nothing.
        if ((entry == std::string::npos ? name : name.substr(entry + 3)) == read)
            return &field;
    }
    // Reached when no field ends in that name, which includes any question put to a step without
    // fields, such as undo. Null is the ordinary answer for an unknown name and not an error, so a
    // caller has to test for it before using the result.
    return nullptr;
}

// Looks up a step by its exact name, letter case included: "move" is found, "Move" and an empty
// name are not. An unknown name gives null, which the caller has to check. The entry belongs to
// the static table, so it must not be deleted and may be kept for as long as the table lives.
const StepEntry* FindStep(const std::string& name) {
    // The reference is essential. Without the `&`, auto would copy the whole table into a local
    // vector, and the pointer returned at the end would refer to an entry destroyed on leaving the
    // function.
    const auto& steps = ScenarioPlayer::Steps();
    // The lambda is a projection: the search applies it to each entry and compares the result, not
    // the entry itself, with the name asked for. Wrapping the step's name in a std::string makes
    // this a comparison of characters. The search is linear and stops at the first hit, so of two
    // rows with the same name the second could not be reached from here; step names have to stay
    // unique.
    const auto found =
        std::ranges::find(steps, name, [](const StepEntry& step) { return std::string(step.name); });
    // The end iterator stands for "not found" and must not be dereferenced, so it is tested first.
    // Otherwise `&*` turns the iterator into a plain pointer to the entry inside the table, not to
    // a copy of it.
    return found == steps.end() ? nullptr : &*found;
}

// Gives the names in the table's order, which is the order of the reference page and not
// alphabetical: "list-registered" comes first and "profile-group" last. A newly added row appears
// here without any change to this function.
std::vector<std::string> StepNames() {
    std::vector<std::string> names;
    // Each name is copied into a string of its own, so the list does not depend on the table's
    // texts.
    for (const StepEntry& step : ScenarioPlayer::Steps())
        names.emplace_back(step.name);
    // The caller owns the list and may sort or filter it without touching the order in which the
    // help shows the steps.
    return names;
}

} // namespace VzHost
