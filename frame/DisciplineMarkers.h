#pragma once
// One marker per discipline: registered under its identifier so that the host and other modules can ask
// whether the discipline is installed. They carry no operations and no state.

#include "host/VCOMImpl.h"

namespace VazavaZerev::Extension {

class IHvan_Piping : public IVWSingletonUnknown {};
class IHvan_Ducting : public IVWSingletonUnknown {};
class IHvan_Electrical : public IVWSingletonUnknown {};

class IHvan_Piping_Base : public VCOMImmediateImpl<IHvan_Piping> {};
class IHvan_Ducting_Base : public VCOMImmediateImpl<IHvan_Ducting> {};
class IHvan_Electrical_Base : public VCOMImmediateImpl<IHvan_Electrical> {};

} // namespace VazavaZerev::Extension
