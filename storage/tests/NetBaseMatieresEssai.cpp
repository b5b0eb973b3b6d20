#include "storage/tests/NetBaseMatieresEssai.h"

#include "datacore/NetFichier.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/Resultat.h"
#include "foundation/tests/HexFlux.h"
#include "platform/Encodage.h"
#include "storage/common/I_NetBaseTessarin.h"

#include <cstdio>

namespace {

class TNetFichierParametresMatieresEssai : public TNetFichierParametres {
 public:
  TNetFichierParametresMatieresEssai(TNetBase* ANetBase, TCustomFormatterClass AClasseFormatter)
      : TNetFichierParametres(ANetBase, AClasseFormatter, u".mtr") {}
};

class TNetBaseMatieresEssai : public TNetBaseMonoFichier {
 public:
  TNetBaseMatieresEssai(TBaseXi* ABaseXi, TDeclarationTablesEssai ADeclarer)
      : TNetBaseMonoFichier(0, nullptr, ClasseFichierParametres<TNetFichierParametresMatieresEssai>(), nullptr,
                            nullptr, nullptr, 0, ABaseXi),
        FDeclarer(std::move(ADeclarer)) {}
  TypeVersion GetVersionProgramme() override { return Type_ProduitMorvaneKelsa::CreerVersion({21, 0, 0, 0}); }
  void RecenserNetXi() override {
    if (FDeclarer) FDeclarer(this);
  }

 private:
  TDeclarationTablesEssai FDeclarer;
};

// A grade-book base: only whether it offers the interface matters here.
class TNetBaseTessarinMatieresEssai : public TNetBaseMatieresEssai, public INetBaseTessarin {
 public:
  using TNetBaseMatieresEssai::TNetBaseMatieresEssai;
  void DeclarerNetParametres() override {}
  TNetParametresTessarin* GetNetParametres() override { return nullptr; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TNetBaseTessarinMatieresEssai, INetBaseTessarin>(this, AIID, AObj) ||
           TNetBaseMatieresEssai::ChercherInterface(AIID, AObj);
  }
};

struct TSectionMatieresEssai {
  TMemoryStream Flux;
  TBinaryFormatter Formatter{TEncoding::UTF8(), true, &Flux, false, nullptr};
};

void MessagesErreurAjouter(IResultat* AErreur, std::string& ATexte) {
  if (AErreur == nullptr) return;
  if (!ATexte.empty()) ATexte += " | ";
  ATexte += VersUtf8(AErreur->GetMessage());
  const IResultats enfants = AErreur->GetResultats();
  for (int32_t i = 0; i < enfants.Length(); ++i) MessagesErreurAjouter(enfants[i].get(), ATexte);
}

}  // namespace

TContexteMatieresEssai::TContexteMatieresEssai(TypeProduitMorvaneKelsa AProduit, const TypeVersion& AVersion,
                                               TDeclarationTablesEssai ADeclarer, bool ATessarin)
    : BaseXi(NouvelleBaseXiTrvEssai()) {
  if (ATessarin)
    Base = new TNetBaseTessarinMatieresEssai(BaseXi.get(), std::move(ADeclarer));
  else
    Base = new TNetBaseMatieresEssai(BaseXi.get(), std::move(ADeclarer));
  Base->SetProduit(AProduit);
  Base->SetVersionDonnees(AVersion, true);
}

TContexteMatieresEssai::~TContexteMatieresEssai() { delete Base; }

TNetXi* TContexteMatieresEssai::NetXi(const Chaine& ANom) const { return Base->GetNetXiParNom(ANom); }

std::string TContexteMatieresEssai::ClasseNetXi(const Chaine& ANom) const {
  TNetXi* netXi = NetXi(ANom);
  return netXi != nullptr ? VersUtf8(netXi->ClassName()) : "nil";
}

std::string TContexteMatieresEssai::Ecrire(const Chaine& ANom, const void* AArticle) const {
  TSectionMatieresEssai section;
  NetXi(ANom)->EcrireArticleDansFormateur(AArticle, &section.Formatter);
  return Hex(section.Flux);
}

void TContexteMatieresEssai::Lire(const Chaine& ANom, const std::string& AHex, void* AArticle) const {
  TSectionMatieresEssai section;
  RemplirDepuisHex(section.Flux, AHex);
  NetXi(ANom)->LireArticleDepuisFormateur(AArticle, &section.Formatter);
}

void TContexteMatieresEssai::LireArticle(const Chaine& ANom, const std::string& AHex, IPtr<IResultat>& AErreur) const {
  TSectionMatieresEssai section;
  RemplirDepuisHex(section.Flux, AHex);
  NetXi(ANom)->LireArticle(&section.Formatter, AErreur);
}

std::string MessagesErreur(const IPtr<IResultat>& AErreur) {
  std::string texte;
  MessagesErreurAjouter(AErreur.get(), texte);
  return texte;
}

std::string HexCardinal(uint32_t AValeur) {
  char tampon[16];
  std::snprintf(tampon, sizeof tampon, "%02X%02X%02X%02X", AValeur & 0xFF, (AValeur >> 8) & 0xFF,
                (AValeur >> 16) & 0xFF, AValeur >> 24);
  return tampon;
}

std::string HexCourte(const std::string& ATexte, size_t ACapacite) {
  std::string hex = HexCardinal(static_cast<uint32_t>(ATexte.size())).substr(0, 4);
  char tampon[8];
  for (size_t i = 0; i < ACapacite; ++i) {
    std::snprintf(tampon, sizeof tampon, "%02X00", i < ATexte.size() ? static_cast<uint8_t>(ATexte[i]) : 0);
    hex += tampon;
  }
  return hex;
}

std::string HexCourteAnsi(const std::string& ATexte, size_t ACapacite) {
  char tampon[8];
  std::snprintf(tampon, sizeof tampon, "%02X", static_cast<unsigned>(ATexte.size()));
  std::string hex = tampon;
  for (size_t i = 0; i < ACapacite; ++i) {
    std::snprintf(tampon, sizeof tampon, "%02X", i < ATexte.size() ? static_cast<uint8_t>(ATexte[i]) : 0);
    hex += tampon;
  }
  return hex;
}
