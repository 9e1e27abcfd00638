// The program's title comes from the name it was started under: the first box
// is captioned with the file name cut before its first full stop, all but the
// first character in lower case. The program reads its own path with room for
// 256 characters, so of a longer path it sees only the first 255.
#include <gtest/gtest.h>

#include <filesystem>

#include "E2eHelpers.h"

namespace {

// The folder of the build where the copies are made.
std::wstring WorkFolder() { return testsupport::WindowsPathOfUnixPath(TITLES_WORK_DIR); }

// A copy of Quillmoor.exe under another name, in a folder under the work
// folder; the work folder is removed again afterwards.
class ProgramCopy {
public:
    ProgramCopy(const std::wstring& folder, const std::wstring& fileName) {
        std::error_code ignored;
        std::filesystem::create_directories(std::filesystem::path(folder), ignored);
        FPath = folder + L"\\" + fileName;
        FCopied = CopyFileW(e2e::Quillmoor().c_str(), FPath.c_str(), FALSE) != FALSE;
    }
    ~ProgramCopy() {
        std::error_code ignored;
        std::filesystem::remove_all(std::filesystem::path(WorkFolder()), ignored);
    }
    ProgramCopy(const ProgramCopy&) = delete;
    ProgramCopy& operator=(const ProgramCopy&) = delete;

    bool Copied() const { return FCopied; }
    const std::wstring& Path() const { return FPath; }

private:
    std::wstring FPath;
    bool FCopied = false;
};

struct TitleCase {
    const char* Name;
    const wchar_t* FileName;
    // Zero puts the copy in a folder of the build; otherwise in a folder whose
    // name makes the copy's full path exactly that long.
    size_t PathLength;
    const wchar_t* Title;
};

// A folder under the work folder in which a file of that name has a full path
// of exactly `length` characters; empty when the work folder is too long.
std::wstring FolderForPathLength(size_t length, const std::wstring& fileName) {
    const std::wstring base = WorkFolder() + L"\\long\\";
    if (length < base.size() + fileName.size() + 2) return {};
    return base + std::wstring(length - base.size() - fileName.size() - 1, L'd');
}

class Title : public ::testing::TestWithParam<TitleCase> {};

TEST_P(Title, CaptionsTheFirstBox) {
    const TitleCase& c = GetParam();
    std::wstring folder = WorkFolder() + L"\\names";
    if (c.PathLength) {
        folder = FolderForPathLength(c.PathLength, c.FileName);
        ASSERT_FALSE(folder.empty()) << "the work folder's path is too long for this case";
    }
    ProgramCopy copy(folder, c.FileName);
    ASSERT_TRUE(copy.Copied()) << "could not copy the program to " << testing::PrintToString(copy.Path());
    if (c.PathLength) {
        ASSERT_EQ(copy.Path().size(), c.PathLength);
    }

    e2e::RegistryTestSetting setting(e2e::RegistryState::KeyAbsent);
    testsupport::ProcessRunner program(copy.Path());
    ASSERT_TRUE(program.Started()) << "CreateProcessW failed with error " << program.StartError();
    const auto box = testsupport::WaitForMessageBox(program.Id());
    ASSERT_TRUE(box) << "no message box came up";
    EXPECT_EQ(box->Caption, c.Title);
    EXPECT_EQ(box->Text, e2e::NotFoundText);

    EXPECT_EQ(e2e::FinishRun(program, *box), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    FileNames, Title,
    ::testing::Values(TitleCase{"UpperCase", L"TESTAPP.EXE", 0, L"Testapp"},
                      // The first character keeps its case.
                      TitleCase{"TwoFullStops", L"my.tool.exe", 0, L"my"}, TitleCase{"OneCharacter", L"x.exe", 0, L"x"},
                      // Wine starts a program only when its full path is
                      // shorter than 260 characters: at 259 the first 255 end
                      // four characters early, inside the name, before its full stop.
                      TitleCase{"PathOver256Characters", L"QuillmoorLongName.x", 259, L"Quillmoorlongna"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
