// type_tables: makes the tables of the slip-on, socket-welding, threaded and lap-joint flanges.
//
//   type_tables HG20615.csv REFERENCE_FOLDER OUTPUT_FOLDER
//
// Reads the weld-neck table and, from the reference folder, what each type adds per class
// (other_types_class*.csv), HG20615's pipe diameters beside B16.5's (hg20615_dn_nps_od.csv) and the doubtful
// cells of those sources (doubts.csv), and writes HG20615SO.csv, HG20615SW.csv, HG20615TH.csv, HG20615LJ.csv and
// HG20615Marks.csv into the output folder. The committed assets/HG20615??.csv and assets/HG20615Marks.csv are
// this program's output.
//
// A type has a row where its reference column (SO, SW, Th, LJ) says "y". Keys and the shared dimensions (D, K, n,
// L, C, raised face, studs and nuts) are the weld-neck's of the same class and size; the hub diameter N too. The
// lap-joint flange takes its own thickness where the reference gives one (Class 150 and 300) and has no raised
// face. A bore sized to the pipe (slip-on, socket, lap-joint) is left empty where HG20615's pipe differs from
// B16.5's, and so is the weight computed from it; each such cell, and each cell whose source is doubtful, has a
// row in HG20615Marks with its kind ("unknown", "unresolved") and reason.
//
// FlangeWT, kilograms per piece to three decimals, steel at 7.85 kg/dm³, as flange_weights computes the weld-neck:
// the drilled ring pi/4 D² C - n pi/4 L² C, the raised face pi/4 fd² f1 (none on the lap-joint flange), a
// cylindrical hub pi/4 N² (Y - C) with Y the length through the hub, less the bore over Y + f1:
//   slip-on and lap-joint: the table's bore;
//   threaded: HG20615's pipe outside diameter, to which the thread is cut (the counterbore left out);
//   socket-welding: the socket bore over the socket depth, beyond it the inside diameter of standard-weight pipe
//   (ASME B36.10M), as the weld-neck weights assume.
// The hub's slight taper, fillets and the lap-joint corner radius are left out.

#include <fstream>
#include <iostream>
#include <stdexcept>

#include "tools/type_tables/type_tables.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: type_tables HG20615.csv REFERENCE_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        const auto sources = types::ReadTypeSources(argv[1], argv[2]);
        for (const auto& [name, table] : types::BuildTypeTables(sources)) {
            const std::filesystem::path path = std::filesystem::path(argv[3]) / (name + ".csv");
            std::ofstream out(path);
            db::WriteTableCsv(out, table);
            if (!out.flush()) {
                throw std::runtime_error("cannot write " + path.string());
            }
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "type_tables: " << error.what() << '\n';
        return 1;
    }
}
