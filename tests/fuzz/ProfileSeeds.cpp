// Writes settings files, as the program and as a hand would leave them, into the directory that it is given.

#include "tests/support/plain/Sandbox.h"

int main(int argc, char** argv)
{
    if (argc != 2)
        return EXIT_FAILURE;

    const Path corpus = argv[1];
    WriteFile(corpus / "saved", "[Prefs]\nMinutes=15\nSettings=103\nTop=0.5\nLeft=0.5\nBottom=0.5\nRight=0.5\n"
                                "[Window]\nX=10\nY=20\nCX=800\nCY=600\n"
                                "[DBObject]\nFileName=/home/ann/work.DLM\n"
                                "[Shared]\nFile1=/home/bob/team.DLM\nFile2=/home/bob/home.DLM\n");
    WriteFile(corpus / "edited", "; Mine\r\n[ shared ]\r\n\r\n[prefs]\r\n top = +1e9\r\nLeft=nan\r\nSettings=-4\r\n\r\n"
                                 "[Shared]\r\n=\r\n[Window]\r\nX=1\r\nx=2");
    return EXIT_SUCCESS;
}
