#pragma once
// Test stand-ins for the persistent side: a small datum with one integer, a
// stored table of the test classes (TXiClasseT) whose stored record is 24
// raw bytes, a net formatter with one-byte section tags, and the registries
// that offer it (or offer no writer class), plus hex helpers.
//
// Stored record of a class (raw, 24 bytes):
//   0  4   Ident
//   4  16  Nom, 8 UTF-16 units, zero-padded
//   20 4   Rang
// Conversion hooks driven by Rang: -1 answers TErreurAbandonLectureArticle,
// -2 an ordinary error "conversion -2"; an article of Rang -3 raises
// EExceptionSerialisationArticle when written.
//
// Test formatter layout: word 0x4B4D ("MK") as header; a datum is 'D', its
// name (string), then its four-step content; a command is 'C', the target
// name (string) and a 32-bit value.
#include <string>
#include <vector>

#include "datacore/CommandeModification.h"
#include "datacore/NetDonnee.h"
#include "datacore/NetFichier.h"
#include "datacore/NetXi.h"
#include "datacore/tests/TablesEssai.h"
#include "foundation/ListeNetFormatterClass.h"
#include "foundation/NetFormatter.h"

std::string Hex(const std::vector<uint8_t>& AOctets);
std::vector<uint8_t> DepuisHex(const std::string& AHex);

// A datum holding one integer, with a log of the steps run and errors to
// return per step.
class TDonneeEssai : public TCustomNetDonnee {
  MK_CLASSE(TDonneeEssai);

 public:
  TDonneeEssai(TNetBase* ANetBase, const Chaine& ANom) : TCustomNetDonnee(ANetBase, ANom) {}

  void LireEntete(IFormatter* AFormatter, IPtr<IResultat>& AErreur) override;
  void LireDonnee(IFormatter* AFormatter, IPtr<IResultat>& AErreur) override;
  void AvantLecture(IPtr<IResultat>& AErreur) override;
  void ApresLecture(IPtr<IResultat>& AErreur) override;
  void EcrireEntete(IFormatter* AFormatter, IPtr<IResultat>& AErreur) override;
  void EcrireDonnee(IFormatter* AFormatter, IPtr<IResultat>& AErreur) override;
  void AvantEcriture(IPtr<IResultat>& AErreur) override;
  void ApresEcriture(IPtr<IResultat>& AErreur) override;
  void DebuterEnvoiPartiel() override { FJournal += "debut "; }
  void TerminerEnvoiPartiel() override { FJournal += "fin "; }
  void AppliquerModification(TCommandeModification* ACommande, IPtr<IResultat>& AErreur) override;

  // The step name that answers an error ("AvantLecture", "LireDonnee", ...)
  // and the one that raises.
  std::vector<std::string> FEtapesEnErreur;
  std::string FEtapeQuiLeve;
  std::string FJournal;
  int32_t FValeur = 0;

 private:
  void Etape(const char* ANom, IPtr<IResultat>& AErreur);
};

// A command carrying one value: executing it adds the value to the target.
class TCommandeEssai : public TCommandeModification {
  MK_CLASSE(TCommandeEssai);

 public:
  TCommandeEssai(TCustomNetDonnee* ANetDonnee, int32_t AValeur) : TCommandeModification(ANetDonnee), FValeur(AValeur) {}
  int32_t FValeur;
};

struct TypeClasseStockeeT {
  uint32_t Ident;
  char16_t Nom[8];
  int32_t Rang;
};
static_assert(sizeof(TypeClasseStockeeT) == 24);

class TNetXiClasseT : public TNetXi {
  MK_CLASSE(TNetXiClasseT);

 public:
  using TNetXi::TNetXi;

  void GetOptionsStockage(TypeOptionsStockage& AOptions) override;
  void GetSerialisateur(const TypeOptionsStockage& AOptions, IPtr<ISerialisateurParametre>& ASerialisateur) override;
  void StockeVersArticle(void* AAdresseStocke, void* AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ArticleVersStocke(const void* AArticle, void* AAdresseStocke, IPtr<IResultat>& AErreur, uint32_t ANumero,
                         uint8_t AGenre) override;
  // The section header of the single-file stored table: last ident, count.
  void LireEntete(IFormatter* AFormatter, IPtr<IResultat>& AErreur) override;
  void EcrireEntete(IFormatter* AFormatter, IPtr<IResultat>& AErreur) override;
  void EnregistrerModification(uint8_t AGenre, uint32_t ANumero) override;
  void AvantModificationArticle(uint8_t AGenre, uint32_t ANumero, void* AArticle) override;
  void ApresModificationArticle(uint8_t AGenre, uint32_t ANumero) override;
  void AbandonnerArticle(void* AArticle) override;

  TypeOptionsStockage FOptionsEssai = OptionsStockageParDefaut;
  std::string FJournal;
};

// Reads and writes the test layout above through the file's data list.
class TNetFormatterEssai : public TNetFormatter {
  MK_CLASSE(TNetFormatterEssai);

 public:
  explicit TNetFormatterEssai(INetFichierBase* ANetFichier) : TNetFormatter(ANetFichier, GetEncodageFichier()) {}
  explicit TNetFormatterEssai(IFormatter* AFormatter) : TNetFormatter(AFormatter) {}
  static constexpr uint16_t kSignature = 0x4B4D;

  static TypeProduitMorvaneKelsa GetProduit() { return PMK_CSTEST; }
  static bool Accepte(uint16_t AMotEntete, const Chaine&, IFormatter*) { return AMotEntete == kSignature; }
  int32_t LireVersion(TypeVersion& AVersion, TypeProduitMorvaneKelsa& AProduit) override;

  void LireEntete(IPtr<IResultat>& AErreur) override;
  bool EstDonneeSuivante() override;
  void LireNetDonnee(TObject*& ANetDonnee, IPtr<IResultat>& AErreur) override;
  bool EstCommandeSuivante() override;
  void LireCommande(TObject*& ACommande, IPtr<IResultat>& AErreur) override;
  void EcrireEntete(IPtr<IResultat>& AErreur) override;
  void EcrireNetDonnee(TObject* ANetDonnee, IPtr<IResultat>& AErreur) override;
  void EcrireCommande(TObject* ACommande, IPtr<IResultat>& AErreur) override;

 private:
  bool TagSuivant(uint8_t ATag);
  TCustomNetDonnee* DonneeDeNom(const Chaine& ANom);
};

class TListeNetFormatterClassEssai : public TListeNetFormatterClass {
 public:
  explicit TListeNetFormatterClassEssai(bool AAvecEcriture = true) : FAvecEcriture(AAvecEcriture) {}

 protected:
  void Declarer() override;

 private:
  bool FAvecEcriture;
};

// A fresh folder under the temporary folder, removed with its content.
class TDossierEssai {
 public:
  TDossierEssai();
  ~TDossierEssai();
  Chaine Chemin(const char* ANom) const;
  const std::string& Dossier() const { return FDossier; }

 private:
  std::string FDossier;
};

std::vector<uint8_t> LireFichier(const Chaine& AChemin);
void EcrireFichier(const Chaine& AChemin, const std::vector<uint8_t>& AOctets);
// Names of the entries of a folder, sorted.
std::vector<std::string> EntreesDossier(const std::string& ADossier);
