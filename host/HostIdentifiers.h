#pragma once
// Identifiers that the host fixes: its interface object, its services and the groups of its extension kinds.

#include "host/VWIID.h"

inline constexpr VWIID IID_HostSDK = MakeVWIID("9C3E6ED0-8290-410F-9984-0C44B71702ED");

inline constexpr VWIID IID_IFCSupport = MakeVWIID("5B0E8C2A-7D31-4F6B-A2C4-19E07D3B6F51");
inline constexpr VWIID IID_DataTagSupport = MakeVWIID("C7A41E93-2B5D-4E08-9F36-8D21B4C07A1E");
inline constexpr VWIID IID_FormatHandlerSupport = MakeVWIID("3E9D7F10-64A2-4C8B-B51D-F2A8607C93D4");

// Groups of the host's extension kinds.
inline constexpr VWIID GROUPID_ExtensionMenu = MakeVWIID("74253F0F-AC9A-4411-9BC1-D388D4AD97D0");
inline constexpr VWIID GROUPID_ExtensionTool = MakeVWIID("A90DECBC-4893-48EE-A1B2-CE20E371972C");
inline constexpr VWIID GROUPID_ExtensionParametric = MakeVWIID("E522A21B-4351-4E67-8858-3689F443A92F");
inline constexpr VWIID GROUPID_ExtensionVSFunctions = MakeVWIID("698FD687-E472-4ECE-9581-7ABB73E85A4A");
inline constexpr VWIID GROUPID_ObjUpdateSupport = MakeVWIID("6340A3C4-F7A7-4A42-9050-E4964F41E6F9");
inline constexpr VWIID GROUPID_SystemTest = MakeVWIID("32ACD895-4572-406E-B32F-F9325824A77C");

inline constexpr VWIID IID_ProgressDialog = MakeVWIID("E4B16A2D-93C7-4F05-8D3A-61F2C0B9A874");

// The host's filing interfaces (host/Filing.h); every query makes a new instance.
inline constexpr VWIID IID_FolderIdentifier = MakeVWIID("82344E10-1622-45EC-935F-ED0BB87249D8");
inline constexpr VWIID IID_FileIdentifier = MakeVWIID("39D68EB3-02C6-4E52-A997-C6859E490D41");
inline constexpr VWIID IID_TextFile = MakeVWIID("F20DFAE5-2EDD-4AC2-975B-A4F1BFBF031F");

// The host's data-reference support (host/DataReferenceSupport.h), one instance for the application.
inline constexpr VWIID IID_DataReferenceSupport = MakeVWIID("6A1F0C3E-58B2-4D97-B3E4-0D92A7C5F816");
