#pragma once
// Old grade-book files built byte by byte for the tests: the parameter head
// (from the 2 bytes before the header block to the closing configuration
// block), in the layouts of a file below 11 or of 11 and later, with the
// values the tests look for; and the grade-book bases that read them.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/I_FormatterTessarinAncien.h"
#include "storage/bases/NetBaseClientServeurVLM.h"

// Little-endian bytes.
struct TOctetsCarnetEssai {
  std::vector<uint8_t> V;
  TOctetsCarnetEssai& Brut(const void* A, size_t N);
  TOctetsCarnetEssai& Brut(const std::vector<uint8_t>& A) { return Brut(A.data(), A.size()); }
  TOctetsCarnetEssai& B(uint8_t A) { return Brut(&A, 1); }
  TOctetsCarnetEssai& W(uint16_t A) { return Brut(&A, 2); }
  TOctetsCarnetEssai& C(uint32_t A) { return Brut(&A, 4); }
  TOctetsCarnetEssai& D(double A) { return Brut(&A, 8); }
  TOctetsCarnetEssai& K() { return C(0xFFEFCDABu); }
  TOctetsCarnetEssai& Zeros(size_t N) { V.insert(V.end(), N, 0); return *this; }
  // A string of the current layouts: 32-bit byte count, UTF-8 bytes.
  TOctetsCarnetEssai& T(const std::string& AUtf8);
  // A single-byte short string of capacity ACapacite: its length byte,
  // the code-page 1252 bytes given, zeros up to the capacity.
  TOctetsCarnetEssai& ChaineCourte(size_t ACapacite, const std::vector<uint8_t>& AOctets1252);
};

// What the head holds. The values the tests look for are fixed; the
// version, the grid, the count header and the ends of the file vary.
struct TTeteCarnetEssai {
  // Bytes 0, 2, 4 and 6 of the header block.
  std::array<uint8_t, 4> Version{9, 0, 5, 3};
  // The count header (step of the stored tables' counts).
  TypeEnteteComptesTessarin Comptes{};
  // Files of 12 and later (the only later layout built here): the label
  // group and the grade-book group as the base's groups write them (the
  // test makes them); those files keep the base's grid. Files below 11
  // have a grid of 2 sequences of 1 place, so 2 x 3 label entries.
  std::vector<uint8_t> GroupeLibelles;
  std::vector<uint8_t> GroupeCarnet;
  bool AvecLogo = true;           // the identity's logo (0 bytes)
  bool AvecConfiguration = true;  // the closing block

  bool Avant11() const { return Version[0] < 11; }
  std::vector<uint8_t> Octets() const;
};

// The expected values.
namespace CarnetAncienEssai {
constexpr uint16_t cIdentificateur = 0x1234;
// "Carnet é" in code page 1252.
inline const std::vector<uint8_t> kNomBase1252 = {'C', 'a', 'r', 'n', 'e', 't', ' ', 0xE9};
constexpr double cPremiereDatePeriode = 39692.0;  // 2008-09-01
constexpr double cSecondeDatePeriode = 40000.0;
constexpr double cPremiereDate = 39693.0;
constexpr double cDerniereDate = 39994.0;
constexpr double cDateNotationDebut = 39700.0;
constexpr double cDateNotationFin = 39990.0;
constexpr double cFinPremierTrimestre = 39780.0;
// "2008-2009".
inline const std::string kAnneeScolaire = "2008-2009";
constexpr double cDateFinSuspension = 39800.0;
constexpr double cDateMajSMS = 39810.0;
constexpr double cDateCarnet = 39820.0;
constexpr uint32_t cLettreAbsence = 7;
constexpr uint32_t cSMSRetard = 9;
constexpr uint32_t cDureeRetard = 15;
constexpr uint32_t cSeuilA2 = 11;
constexpr uint32_t cSeuilAvis = 12;
// Counter of idents of the services (Cardinal 40 of the raw counters).
constexpr uint32_t cCompteurServices = 4321;
constexpr uint16_t cNumeroCourrier = 77;
// Header words 22 and 36, and the periods of the nine marking kinds.
constexpr uint8_t cChoixPeriode = 3;
constexpr uint16_t cDrapeauMonoposte = 0x0105;
inline const std::array<uint32_t, 9> kChoixParNotation = {1, 2, 3, 4, 1, 2, 3, 4, 1};
}  // namespace CarnetAncienEssai

class TNetBaseCarnetAncienEssai : public TNetBaseClientServeurVLM {
 public:
  using TNetBaseClientServeurVLM::TNetBaseClientServeurVLM;
  // 21.0.0.0.
  TypeVersion GetVersionProgramme() override;
};

// A grade-book base: the grades product's base with the grade-book link,
// whose formatters are those of the grade books and whose parameters file
// is the product's. Its product and data version are set at creation.
struct TBaseCarnetEssai {
  explicit TBaseCarnetEssai(std::initializer_list<uint8_t> AVersion, uint32_t ANumeroBase = 0);
  ~TBaseCarnetEssai();
  TBaseCarnetEssai(const TBaseCarnetEssai&) = delete;
  TBaseCarnetEssai& operator=(const TBaseCarnetEssai&) = delete;

  std::unique_ptr<TBaseXiTrvEssai> Xi;
  IPtr<IInterface> Personnalisation;
  std::unique_ptr<TNetBaseCarnetAncienEssai> Base;
};

// The file bytes AOctets as an agglomerated stream (one file).
std::vector<uint8_t> FluxAggloCarnetEssai(const std::vector<uint8_t>& AOctets);
// Every message of a result tree, depth first, joined by " | ".
std::string ArbreCarnetEssai(const IPtr<IResultat>& AResultat);
