// Runs the built formc on forms written to a scratch folder.
#include "FormPrinting.h"
#include "FormStreamReader.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace classes {
namespace {

namespace fs = std::filesystem;

class FormcTest : public testing::Test {
protected:
    // The folder name includes the test name, so each test has its own folder. Leftovers from an
    // aborted run are removed first. images is created here because WriteFile opens files but
    // makes no folders.
    void SetUp() override {
        Folder = fs::temp_directory_path() /
                 ("formc-test-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(Folder);
        fs::create_directories(Folder / "images");
    }

    // The folder and all its files are deleted even when the test failed.
    void TearDown() override { fs::remove_all(Folder); }

    // Binary mode writes the bytes as given, including the NUL inside dot.bin.
    void WriteFile(const fs::path& relative, const std::string& contents) const {
        std::ofstream(Folder / relative, std::ios::binary) << contents;
    }

    // A file that does not exist reads as an empty string, because the stream is never good.
    std::string ReadFile(const fs::path& relative) const {
        std::ifstream file(Folder / relative, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    // Runs formc from another folder, so that file references must be found
    // next to the input and not in the working folder; returns its exit code.
    int RunFormc(const std::string& input, const std::string& output) const {
        // Every path is single-quoted for the shell. FORMC_PATH is a string literal joined by
        // concatenation. stderr goes to stderr.txt in the folder, so error text can be compared.
        const std::string command = "cd / && '" FORMC_PATH "' '" + (Folder / input).string() + "' '" +
                                    (Folder / output).string() + "' 2> '" + (Folder / "stderr.txt").string() + "'";
        const int status = std::system(command.c_str());
        // std::system returns a wait status. A run ended by a signal gives -1 rather than an exit
        // code.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path Folder;
};

TEST_F(FormcTest, CompilesAFormWithAFileReference) {
    // The explicit length 6 keeps the embedded NUL byte, which a plain literal would end at.
    WriteFile("images/dot.bin", std::string("\x89PNG\0\x01", 6));
    WriteFile("Form1.txt", "object Form1: TForm1\n  Picture.Data = {@ 'images/dot.bin'}\nend\n");

    ASSERT_EQ(RunFormc("Form1.txt", "Form1.bin"), 0) << ReadFile("stderr.txt");
    const std::string stream = ReadFile("Form1.bin");
    // The file's bytes must come back unchanged as a Binary value under the dotted name
    // Picture.Data.
    const FormObject form = ReadFormStream(std::span(reinterpret_cast<const uint8_t*>(stream.data()), stream.size()));
    const FormObject expected{
        0, std::nullopt, "TForm1", "Form1", {{"Picture.Data", FormValue::Binary({0x89, 'P', 'N', 'G', 0x00, 0x01})}},
        {}};
    EXPECT_EQ(form, expected);
}

TEST_F(FormcTest, ReportsASyntaxErrorWithTheFileName) {
    WriteFile("Broken.txt", "object Form1: TForm1\n  Left 5\nend\n");

    EXPECT_EQ(RunFormc("Broken.txt", "Broken.bin"), 1);
    // The input is "  Left 5", where column 8 is the '5' that stands where '=' belongs. The file
    // name is printed as it was given on the command line.
    EXPECT_EQ(ReadFile("stderr.txt"),
              (Folder / "Broken.txt").string() + ": Line 2, column 8: expected '=' after property name\n");
    // On failure no output file may be left behind.
    EXPECT_FALSE(fs::exists(Folder / "Broken.bin"));
}

TEST_F(FormcTest, ReportsAMissingReferencedFile) {
    WriteFile("Form1.txt", "object Form1: TForm1\n  Picture.Data = {@ 'images/none.png'}\nend\n");

    EXPECT_EQ(RunFormc("Form1.txt", "Form1.bin"), 1);
    // Column 21 is the opening quote of the file name: two spaces, the 12-character
    // "Picture.Data", then " = {@ " end at column 20.
    EXPECT_NE(ReadFile("stderr.txt").find("Line 2, column 21: cannot read 'images/none.png': cannot open"),
              std::string::npos)
        << ReadFile("stderr.txt");
    EXPECT_FALSE(fs::exists(Folder / "Form1.bin"));
}

TEST_F(FormcTest, ReportsAMissingInput) {
    // No input is written, so only the "cannot open" part of the message is checked.
    EXPECT_EQ(RunFormc("none.txt", "none.bin"), 1);
    EXPECT_NE(ReadFile("stderr.txt").find("cannot open"), std::string::npos);
}

}  // namespace
}  // namespace classes
