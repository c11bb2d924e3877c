#include "base/MessageTable.h"
#include "base/AtomicFile.h"
#include "base/FileReading.h"
#include "base/MessageError.h"
#include "base/SystemReason.h"
#include "draws/DrawFileError.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <memory>

using namespace powerball;

namespace {

TEST(MessageTable, BuiltInEntries) {
    const MessageTable table;
    EXPECT_EQ(table.size(), 338);
    EXPECT_EQ(table.text(5), "Ein Treffer am  ");
    EXPECT_EQ(table.text(18), " durchgeführt werden??");
    EXPECT_EQ(table.text(43), "Quersumme");
    EXPECT_EQ(table.text(58), "Ändern Sie die Parameter um 12 Tipps zuberechnen");
    EXPECT_EQ(table.text(61), "Stop");
    for (int reserved : {13, 14, 15, 27, 44, 77, 78, 79})
        EXPECT_EQ(table.text(reserved), "");
    // The texts set beside the analyses' results follow the original 62.
    EXPECT_EQ(table.text(68), "Schritt ");
    EXPECT_EQ(table.text(73), "…");
    EXPECT_EQ(table.text(Msg::PrizeTierWord), "Gewinnklasse: ");
    EXPECT_EQ(table.text(102), "Die Datei ändert keine Ziehung.");
    EXPECT_EQ(table.text(Msg::SkipInvalidDraw), "%1 ist keine gültige Ziehung");
    EXPECT_EQ(table.text(Msg::TipFileNoRow),
              "%1 enthält keine Tippzeile; die Tipps bleiben, wie sie waren.");
    EXPECT_EQ(table.text(Msg::SkipUnfinishedLine).substr(0, 30), "letzte Zeile %1 ohne Zeilenend");
    EXPECT_EQ(table.text(Msg::FeedNewDraws), "%1 neue Ziehungen");
    EXPECT_EQ(table.text(Msg::ChartOtherNumbers), "grün: übrige Zahlen");
    EXPECT_EQ(table.text(Msg::CliFileHoldsNoDraws),
              "%1 enthält keine Ziehungen: es wurde nichts gespeichert");
    EXPECT_EQ(table.text(Msg::CliKindOther), "keine reguläre Datei");
    EXPECT_EQ(table.text(Msg::ReasonDiskFull), "der Datenträger ist voll");
    EXPECT_EQ(table.text(338), "");
    EXPECT_EQ(table.text(Msg::HttpNoConnection), "keine Verbindung zum Server (%1)");
    EXPECT_EQ(table.text(Msg::SettingsNotReadable), "Einstellungen nicht lesbar: %1");
    EXPECT_EQ(table.text(Msg::FileCannotWrite), "Fehler beim Schreiben von \"%1\": %2");
    EXPECT_EQ(table.text(Msg::InternetCannotStart),
              "Die Internetverbindung kann nicht starten: %1");
    EXPECT_EQ(table.text(Msg::CliSelectedDate), "Gewählter Tag: %1");
    EXPECT_EQ(table.text(Msg::CliNoRows), "Keine ausgefüllten Tipps");
    EXPECT_EQ(table.text(-1), "");
}

TEST(MessageTable, ReplacementWithFewerLines) {
    MessageTable table;
    table.replaceAll(std::vector<std::string>(30, "x"));
    EXPECT_EQ(table.text(29), "x");
    EXPECT_EQ(table.text(43), "");
}

MessageTable tableOf(std::vector<std::string> lines) {
    MessageTable table;
    table.replaceAll(std::move(lines));
    return table;
}

// A table in another language: the file messages and the kinds of what stands in a file's
// place, in English.
MessageTable englishTable() {
    std::vector<std::string> lines = MessageTable::builtIn();
    lines[Msg::CliKindFolder] = "a folder";
    lines[Msg::FileCannotRead] = "Cannot read \"%1\": %2";
    lines[Msg::FileIsNoRegularFile] = "it is %1, not a regular file";
    lines[Msg::SettingsUnreadable] =
        "The settings in \"%1\" cannot be read (%2); the defaults apply and nothing will be saved.";
    return tableOf(std::move(lines));
}

// A failure says itself in the table's language, in German in what() for the logs, from the
// built-in table when the language's file is too short to hold it, and in its own words
// when it has no entry.
TEST(MessageError, IsSaidInTheLanguageOfTheTable) {
    const MessageTable english = englishTable();
    const MessageTable german;
    MessageTable shortTable;
    shortTable.replaceAll(std::vector<std::string>(10, "x"));
    const MessageError cannotRead(Msg::FileCannotRead, {"a.csv", "No such file or directory"});
    const FileReadError folder("tips.vlt", Msg::CliKindFolder);
    const DrawFileError draws{FileReadError("draws.csv", Msg::CliKindFolder)};
    const MessageError ownWords("Cannot lock \"x.lock\": busy");
    // A failure named as the reason of another is said in the same language as it.
    const MessageError unreadable(Msg::SettingsUnreadable, {"x.reg"},
                                  std::make_shared<FileReadError>(folder));
    struct Case {
        const MessageError& failure;
        const MessageTable& table;
        const char* said;
    };
    const std::vector<Case> cases{
        {cannotRead, english, "Cannot read \"a.csv\": No such file or directory"},
        {cannotRead, german, "Fehler beim Lesen von \"a.csv\": No such file or directory"},
        {cannotRead, shortTable, "Fehler beim Lesen von \"a.csv\": No such file or directory"},
        // The kind of file goes into the language too, not only the frame around it.
        {folder, english, "Cannot read \"tips.vlt\": it is a folder, not a regular file"},
        {folder, german,
         "Fehler beim Lesen von \"tips.vlt\": es ist ein Ordner, keine reguläre Datei"},
        {draws, english, "Cannot read \"draws.csv\": it is a folder, not a regular file"},
        {ownWords, english, "Cannot lock \"x.lock\": busy"},
        {unreadable, english,
         "The settings in \"x.reg\" cannot be read (Cannot read \"tips.vlt\": it is a folder, "
         "not a regular file); the defaults apply and nothing will be saved."},
        {unreadable, german,
         "Die Einstellungen aus \"x.reg\" sind nicht lesbar (Fehler beim Lesen von \"tips.vlt\": "
         "es ist ein Ordner, keine reguläre Datei); es gelten die Standardwerte, gespeichert wird "
         "nicht."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.failure.text(c.table), c.said) << c.failure.what();
    EXPECT_STREQ(folder.what(),
                 "Fehler beim Lesen von \"tips.vlt\": es ist ein Ordner, keine reguläre Datei");
    EXPECT_EQ(folder.reason, "es ist ein Ordner, keine reguläre Datei");
    EXPECT_EQ(unreadable.what(), unreadable.text(german));
    // Any other failure keeps its what().
    EXPECT_EQ(failureText(std::runtime_error("plain"), english), "plain");
    EXPECT_EQ(failureText(folder, english),
              "Cannot read \"tips.vlt\": it is a folder, not a regular file");
}

// The shipped English table: a reason must be at its place in the language file, not only
// in the built-in table.
MessageTable shippedEnglishTable() {
    std::ifstream file(std::string(POWERBALL_SOURCE_DIR) + "/data/Land/Power_en.txt.meld",
                       std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        if (lines.empty() && line.starts_with("\xEF\xBB\xBF"))
            line.erase(0, 3);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return tableOf(std::move(lines));
}

// The reasons a user meets read in the table's language, those that share a meaning share a
// text, and any other stays in the system's words.
TEST(SystemReason, IsSaidInTheLanguageOfTheTable) {
    const MessageTable english = shippedEnglishTable();
    const MessageTable german;
    struct Case {
        int code;
        const char* english;
        const char* german;
    };
    const std::vector<Case> cases{
        {ENOENT, "there is no such file or folder", "die Datei oder der Ordner existiert nicht"},
        {EACCES, "access denied", "Zugriff verweigert"},
        {EPERM, "access denied", "Zugriff verweigert"},
        {ENOSPC, "the disk is full", "der Datenträger ist voll"},
        {EDQUOT, "the disk is full", "der Datenträger ist voll"},
        {EROFS, "the disk is read-only", "der Datenträger ist schreibgeschützt"},
        {ETXTBSY, "the file is in use", "die Datei wird gerade benutzt"},
        {EFBIG, "the file is too large", "die Datei ist zu groß"},
        {0, "the disk could not be read or written (input/output error)",
         "der Datenträger konnte nicht gelesen oder beschrieben werden (Ein-/Ausgabefehler)"},
        {ECONNRESET, "Connection reset by peer", "Connection reset by peer"},
    };
    for (const Case& c : cases) {
        const auto reason = systemReasonOfErrno(c.code);
        EXPECT_EQ(reason->text(english), c.english) << c.code;
        EXPECT_EQ(reason->text(german), c.german) << c.code;
    }
    EXPECT_EQ(systemReason(std::make_error_code(std::errc::no_space_on_device))->text(english),
              "the disk is full");
}

// A failed read and a failed save name the file and the reason, both in the user's language.
TEST(SystemReason, FileFailuresCarryIt) {
    const powerball::testing::TempFolder folder;
    const MessageTable english = shippedEnglishTable();
    const std::filesystem::path missing = folder.file("missing");
    try {
        RegularFile file(missing / "tips.vlt");
        FAIL() << "a missing file was opened";
    } catch (const FileReadError& failure) {
        EXPECT_EQ(failure.text(english), "Cannot read \"" + (missing / "tips.vlt").string() +
                                             "\": there is no such file or folder");
        EXPECT_EQ(std::string(failure.what()), "Fehler beim Lesen von \"" +
                                                   (missing / "tips.vlt").string() +
                                                   "\": die Datei oder der Ordner existiert nicht");
    }
    try {
        saveFileAtomically(missing / "Tipp.txt", "x");
        FAIL() << "a file was saved into a missing folder";
    } catch (const FileSaveError& failure) {
        EXPECT_EQ(failure.text(english), "Cannot write \"" + (missing / "Tipp.txt").string() +
                                             "\": there is no such file or folder");
    }
}

} // namespace
