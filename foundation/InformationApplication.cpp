#include "foundation/InformationApplication.h"

#include <algorithm>
#include <atomic>

#include "platform/Conversions.h"

MK_DEFINIR_CLASSE(TInformationApplication, TObjetInterfacable, nullptr)
MK_DEFINIR_CLASSE(TInformationApplicationJV, TInformationApplication, nullptr)

namespace {

constexpr char16_t kNomVIRAMEL[] = u"VIRAMEL";
constexpr char16_t kMillesimeVIRAMEL[] = u"2011";

std::atomic<TLecteurCodePays> gLecteurCodePays{nullptr};

Chaine CodePays() {
  const TLecteurCodePays lecteur = gLecteurCodePays.load();
  return lecteur != nullptr ? lecteur() : Chaine(u"fr");
}

}  // namespace

void InstallerLecteurCodePays(TLecteurCodePays ALecteur) { gLecteurCodePays.store(ALecteur); }

TypeVersion VersionProgramme() { return Type_ProduitMorvaneKelsa::CreerVersion({21, 0, 0, 15}, kNomVIRAMEL); }

// ------------------------------------------------------ TInformationApplication

TInformationApplication::TInformationApplication(const Chaine& ANomApplication, const TypeVersion& AVersion)
    : TObjetInterfacable(true), FVersion(AVersion), FNomApplication(ANomApplication), FPays(CodePays()) {}

bool TInformationApplication::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TInformationApplication, IInformationApplication>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

uint8_t TInformationApplication::GetGenre() { return FGenre; }
void TInformationApplication::GetVersion(TypeVersion& AVersion) { AVersion = FVersion; }
Chaine TInformationApplication::GetNomProduit() { return FNomProduit; }
Chaine TInformationApplication::GetNomLong() { return FNomLong; }
Chaine TInformationApplication::GetNomCommercial() { return FNomCommercial; }
Chaine TInformationApplication::GetNomApplication() { return FNomApplication; }
Chaine TInformationApplication::GetCode() { return FCode; }
Chaine TInformationApplication::GetMillesime() { return FMillesime; }
Chaine TInformationApplication::GetPays() { return FPays; }
TypeProduitMorvaneKelsa TInformationApplication::GetProduit() { return FProduit; }

void TInformationApplication::GetTexteVersion(const TypeVersion& AVersion, int32_t ANombreNumeros,
                                              const Chaine& APrefixe, Chaine& ATexte) {
  ATexte.clear();
  if (!AVersion.NomApplication.empty()) {
    ATexte = AVersion.NomApplication + u" ";
    if (!APrefixe.empty()) ATexte += APrefixe + u" ";
  }
  ATexte += Type_ProduitMorvaneKelsa::NumerosVersionEnChaine(
      Type_ProduitMorvaneKelsa::TronquerVersion(AVersion, ANombreNumeros), u".", 0);
}

// ---------------------------------------------------- TInformationApplicationJV

TInformationApplicationJV::TInformationApplicationJV(const Chaine& ANomProduit, uint8_t AGenre,
                                                     const Chaine& ANomLong, const Chaine& ACode)
    : TInformationApplication(kNomVIRAMEL, VersionProgramme()) {
  FNomProduit = ANomProduit;
  FNomLong = ANomLong;
  FMillesime = kMillesimeVIRAMEL;
  FNomCommercial = ANomProduit + u" " + FMillesime;
  FCode = ACode;
  FGenre = AGenre;
  FProduit = PMK_VIRAMEL;
}

bool TInformationApplicationJV::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TInformationApplicationJV, IInformationApplicationJV>(this, AIID, AObj) ||
         TInformationApplication::ChercherInterface(AIID, AObj);
}

void TInformationApplicationJV::GetTexteVersion(const TypeVersion& AVersion, int32_t ANombreNumeros,
                                                const Chaine&, Chaine& ATexte) {
  GetTexteVersionComplet(AVersion, false, ANombreNumeros, false, ATexte);
}

void TInformationApplicationJV::GetTexteVersionComplet(const TypeVersion& AVersion, bool AAvecNet,
                                                       int32_t ANombreNumeros, bool AAvecVS, Chaine& ATexte) {
  const TypeVersion gardee = Type_ProduitMorvaneKelsa::TronquerVersion(AVersion, std::max(ANombreNumeros, 1));
  if (gardee.Numeros[0] < 9) {
    ATexte = Chaine(kNomVIRAMEL) + u" " + Type_ProduitMorvaneKelsa::NumerosVersionEnChaine(gardee, u".", 0);
    return;
  }
  ATexte = AAvecNet ? Chaine(kNomVIRAMEL) + u" .net" : Chaine(kNomVIRAMEL);
  if (AAvecVS) ATexte += u" VS ";
  if (ANombreNumeros > 0) {
    Chaine millesime;
    GetMillesimeVersion(gardee, millesime);
    ATexte += u" " + millesime;
  }
  if (ANombreNumeros > 1) ATexte += u" - " + Type_ProduitMorvaneKelsa::NumerosVersionEnChaine(gardee, u".", 1);
}

void TInformationApplicationJV::GetTitre(int32_t ANombreNumeros, bool AAvecVS, bool AAvecNet, Chaine& ATexte) {
  GetTexteVersionComplet(FVersion, AAvecNet, ANombreNumeros, AAvecVS, ATexte);
}

void TInformationApplicationJV::GetMillesimeVersion(const TypeVersion& AVersion, Chaine& ATexte) {
  const int32_t premier = AVersion.Numeros.Length() > 0 ? AVersion.Numeros[0] : 0;
  ATexte = premier == 21 ? Chaine(kMillesimeVIRAMEL) : IntToStr(premier + 1998);
}
