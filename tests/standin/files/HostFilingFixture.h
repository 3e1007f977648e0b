#pragma once
// A fresh stand-in application without modules, reaching its filing interfaces through the registry as a
// module does, with the plug-in's content left out unless a test installs its own. Every interface still
// held at the end fails the test.

#include "host/Filing.h"
#include "host/VCOMImpl.h"
#include "standin/application/Application.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class HostFilingFixture : public ::testing::Test {
protected:
    static constexpr int32_t kSettings = VazavaZerev::Filing::eFolderSpecifier_Settings;

    void SetUp() override { app.Filing().SetContentSource(""); }
    void TearDown() override { EXPECT_THAT(app.Shutdown(), ::testing::IsEmpty()); }

    // A new instance of the interface, adopted with the reference the query gave.
    template <class Interface> VCOMPtr<Interface> Query(const VWIID& iid) {
        IVWUnknown* instance = nullptr;
        EXPECT_EQ(app.QueryInterface(iid, &instance), kVCOMError_NoError);
        auto* wanted = dynamic_cast<Interface*>(instance);
        EXPECT_NE(wanted, nullptr);
        return VCOMPtr<Interface>(wanted);
    }

    VCOMPtr<VazavaZerev::Filing::IFolderIdentifier> Folder(int32_t specifier, bool userFolder,
                                                           const TXString& sub) {
        auto folder = Query<VazavaZerev::Filing::IFolderIdentifier>(IID_FolderIdentifier);
        EXPECT_EQ(folder->Set(VazavaZerev::Filing::EFolderSpecifier(specifier), userFolder, sub),
                  kVCOMError_NoError);
        return folder;
    }

    VCOMPtr<VazavaZerev::Filing::IFileIdentifier> File(int32_t specifier, bool userFolder,
                                                       const TXString& path) {
        auto file = Query<VazavaZerev::Filing::IFileIdentifier>(IID_FileIdentifier);
        EXPECT_EQ(file->Set(VazavaZerev::Filing::EFolderSpecifier(specifier), userFolder, path),
                  kVCOMError_NoError);
        return file;
    }

    std::filesystem::path Root() { return app.Filing().Root(); }

    Standin::Application app;
};

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the call as on a disk that fills up halfway: the process may write no file beyond 4 kB (a write fails
// with EFBIG, for root too, once the signal it raises is ignored). The limit is lifted after the call.
template <class Call> auto WithSmallDisk(Call call) {
    rlimit saved{};
    EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = 4096;
    EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    auto result = call();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, handler);
    return result;
}

inline constexpr int32_t kContent = VazavaZerev::Filing::eFolderSpecifier_PluginContent;
