// flange_weights: fills the four weight columns of the HG20615 dimension table.
//
//   flange_weights HG20615.csv > HG20615-with-weights.csv
//
// Reads the table in its CSV form, computes for every row, from that row's own dimensions, the weights below in
// kilograms per piece to three decimals, and writes the table with them to standard output; all other cells are
// copied unchanged. A weight that cannot be computed is left empty and named on standard error. The committed
// assets/HG20615.csv is this program's output.
//
// Steel is taken at 7.85 kg/dm³. Fillets, bevels, chamfers and thread run-outs are left out.
//
// BLWT, blind flange:  pi/4 D² C  +  pi/4 fd² f1  -  n pi/4 L² C
//   D = FLD, C = FLC (raised face excluded), fd = FLfd, f1 = FLf1, n = FLn, L = FLL.
//
// FLWNWT, weld-neck flange:  pi/4 D² C  +  pi/4 fd² f1  +  pi/12 h (N² + N A + A²)  -  n pi/4 L² C  -  pi/4 B² (H + f1)
//   a ring and raised face as above, a conical hub from N = FLWNN at the ring to A = Pipedo at the welding end over
//   h = H - C (H = FLWNH, raised face excluded), less the bolt holes and a bore B through all of it.
//   The bore assumed is that of standard-weight pipe: B = A - 2 t, t the STD wall of ASME B36.10M for the NPS
//   (2.77 mm at NPS 1/2 to 9.53 mm at NPS 12 and above). A heavier-walled pipe, as is usual at the higher classes,
//   leaves a smaller bore and adds pi/4 (B_std² - B²) (H + f1) of steel.
//
// LZRWT, one stud bolt of length LZR, threaded over its full length:  As LZR,
//   As = pi/4 (d - 0.9743 / n)², the tensile stress area of ASME B1.1, d the stud diameter (FLth) and n its threads
//   per inch: UNC for 1 in and smaller (13, 11, 10, 9, 8 for 1/2 to 1), 8UN for 1-1/8 and larger, as B16.5 bolting
//   prescribes.
//
// NUTWT, one heavy hex nut for the stud:  (sqrt(3)/2 F² - pi/4 d²) T,
//   F and T the basic width across flats and thickness of ASME B18.2.2 heavy hex nuts: F = 1-1/2 d + 1/8 in
//   throughout, T = d - 1/64 in up to 1-1/8, d - 1/32 for 1-1/4 to 2, d - 3/64 for 2-1/4 to 3, d - 1/16 above.
//   The hole is taken at the nominal diameter; the thread flanks it leaves out and the chamfers it ignores roughly
//   cancel (within 10 % of the published approximate nut weights).

#include <fstream>
#include <iostream>
#include <stdexcept>

#include "tools/flange_weights/table_weights.h"
#include "tools/table_check/table_text.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: flange_weights TABLE.csv > TABLE-with-weights.csv\n";
        return 2;
    }
    try {
        std::ifstream in(argv[1]);
        if (!in) {
            throw std::runtime_error(std::string("cannot read ") + argv[1]);
        }
        db::TableText table = db::ReadTableCsv(in);
        for (const auto& gap : weights::FillWeights(table)) {
            std::cerr << "row " << gap.row << ", " << gap.column << " left empty: " << gap.reason << '\n';
        }
        db::WriteTableCsv(std::cout, table);
        return std::cout.good() ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "flange_weights: " << error.what() << '\n';
        return 1;
    }
}
