#pragma once
// Test rig of the subject-side mappings: a whole test school base object
// under a single-file stored base of a chosen product kind and data version,
// optionally a teacher's grade-book base, whose declaration of its tables
// runs the instanciators given. The stored base is freed before the base
// object. Records go through the real stored-record serialisers with
// Ecrire/Lire (the stored base's storage options for its product and
// version apply).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/NetBaseMonoFichier.h"
#include "datacore/NetXi.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"

using TDeclarationTablesEssai = std::function<void(TNetBase*)>;

class TContexteMatieresEssai {
 public:
  TContexteMatieresEssai(TypeProduitMorvaneKelsa AProduit, const TypeVersion& AVersion,
                         TDeclarationTablesEssai ADeclarer, bool ATessarin = false);
  ~TContexteMatieresEssai();
  TContexteMatieresEssai(const TContexteMatieresEssai&) = delete;
  TContexteMatieresEssai& operator=(const TContexteMatieresEssai&) = delete;

  // The registered mapping of that NAME, nil when none.
  TNetXi* NetXi(const Chaine& ANom) const;
  // The class name of that mapping, "nil" when none.
  std::string ClasseNetXi(const Chaine& ANom) const;
  // AArticle (a record of the table's type) through the mapping's stored
  // record and serialiser: the bytes in hexadecimal.
  std::string Ecrire(const Chaine& ANom, const void* AArticle) const;
  // The bytes of AHex as one stored record into AArticle; a conversion error
  // is raised (EResultat).
  void Lire(const Chaine& ANom, const std::string& AHex, void* AArticle) const;
  // One row from AHex (row marker when the mode has them, then the stored
  // record), created in the in-memory table as a base file would; the
  // errors of the row in AErreur.
  void LireArticle(const Chaine& ANom, const std::string& AHex, IPtr<IResultat>& AErreur) const;

  std::unique_ptr<TBaseXiTrvEssai> BaseXi;
  TNetBaseMonoFichier* Base = nullptr;
};

// Stored-record pieces in hexadecimal: a 32-bit little-endian number; a
// short string of capacity N (16-bit length, N UTF-16 code units, the text
// in ASCII); a single-byte short string of capacity N (length byte, N
// characters).
std::string HexCardinal(uint32_t AValeur);
std::string HexCourte(const std::string& ATexte, size_t ACapacite);
std::string HexCourteAnsi(const std::string& ATexte, size_t ACapacite);

// The messages of an error tree, " | " between them, depth first.
std::string MessagesErreur(const IPtr<IResultat>& AErreur);
