// langmodule: makes a language module of Scrivet from the text form of its resources.
//
//   langmodule OUT IN...
//
// Each IN holds one object in the component text form (a window description or the message
// table); OUT receives them one after the other, each as a resource-wrapped binary stream named
// after the class of its root object. OUT is replaced whole, or not at all on an error.

#include "FileAccess.h"
#include "StreamConverters.h"
#include "TOutputFile.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "Usage: langmodule OUT IN...\n";
        return 1;
    }
    try {
        TOutputFile out(argv[1], argv[1]);
        for (int i = 2; i < argc; ++i) {
            std::ifstream in = OpenInputFile(argv[i], argv[i]);
            std::stringstream text;
            text << in.rdbuf();
            try {
                out.Stream() << TextToResource(text.str());
            } catch (const std::exception& error) {
                std::cerr << argv[i] << ": ";
                throw;
            }
        }
        out.Commit();
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
