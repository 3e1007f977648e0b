#pragma once
// The model picture of a drawing as vzhost writes it (model.svg, as text), and its drawn elements.

#include "standin/plan/ModelSvg.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <sstream>

// Builds the picture and writes it as text.
inline void WriteModelPicture(const Standin::Document& document) {
    pugi::xml_document svg;
    Standin::BuildModelSvg(document, svg);
    std::ostringstream text;
    svg.save(text);
    benchmark::DoNotOptimize(text.str().size());
}

// How many elements of the picture's drawing the XPath condition chooses ("*" for all).
inline size_t ModelPictureElements(const Standin::Document& document, const char* chosen) {
    pugi::xml_document svg;
    Standin::BuildModelSvg(document, svg);
    return svg.select_nodes((std::string("//*[@id='drawing']/") + chosen).c_str()).size();
}
