/*
 * Gives the output tests a calendar set to today, job lists to fill it and the steps from a
 * printout to readable text. A test opens jobs, shows a view and chooses paper, then prints
 * through the one Printer that Setup and Print share; both find their answers put into User
 * beforehand. RunReader then has an outside program turn the written file into text.
 */
#pragma once

#include "platform/os/Strings.h"
#include "platform/ui/Printer.h"
#include "tests/support/views/ViewTest.h"

#include <QProcess>

constexpr ViewKind AllViews[] = {
    ViewKind::Monthly,   ViewKind::Weekly,  ViewKind::Timeline,  ViewKind::TimelineByAssignee,
    ViewKind::Itinerary, ViewKind::Planner, ViewKind::ActionList};

// Views with something to print or export, and other people's programs to read the result.
class OutputTest : public ViewTest {
protected:
    OutputTest() { Container.SetCurrentDate(Today()); }

    // Four digits give the names one length up to job 9999, so Job0001 is not found inside another
    // name when CountOf looks for it.
    static std::string JobName(int job) { return Printf("Job%04d", job); }

    static std::vector<AssignedTask> Jobs(int count)
    {
        std::vector<AssignedTask> jobs;
        jobs.reserve(count);
        for (int job = 0; job < count; ++job)
            jobs.emplace_back(ActionItem(JobName(job), Today(), Today() + 9), job % 2 == 0 ? "Ann" : "Bob");
        return jobs;
    }

    // What the program writes. It must succeed without a complaint.
    static std::string RunReader(const QString& program, const QStringList& arguments)
    {
        QProcess reader;
        reader.start(program, arguments);
        // False also when the program cannot be started, so a missing reader fails here under its
        // name.
        EXPECT_TRUE(reader.waitForFinished()) << program.toStdString();
        EXPECT_EQ(reader.exitCode(), 0);
        EXPECT_EQ(reader.readAllStandardError().toStdString(), "");
        return reader.readAllStandardOutput().toStdString();
    }

    static int CountOf(const std::string& text, const std::string& word)
    {
        return static_cast<int>(QByteArray::fromStdString(text).count(word));
    }

    void Print(PrintChoice choice)
    {
        User.PrintChoices = {std::move(choice)};
        Printer.Print(&Container, *Container.GetPrintout());
    }

    void ChoosePaper(QPageLayout::Orientation orientation)
    {
        User.PageSetups = {QPageLayout(QPageSize(QPageSize::Letter), orientation, {10, 10, 10, 10})};
        Printer.Setup(&Container);
    }

    TempDirectory Output;
    TPrinter Printer;
};
