// The stored parameter blocks of the school base, as the parameters file
// reads them from the PARAM section of a base file (storage/format-fichier-
// parametres.md, format-parametres-base.md, format-parametres-anciens.md):
// every group in the fixed order of the data version, in its layout for
// that version. The first input byte chooses the data version (the layouts
// of older versions are read only), the rest is the section's content.
#include <cstdint>

#include "foundation/BinaryFormatter.h"
#include "foundation/ExceptionNet.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "platform/Encodage.h"
#include "platform/Flux.h"
#include "storage/settings/NetFichierParametresVLM.h"
#include "tools/fuzz/BaseScolaireFuzz.h"
#include "tools/fuzz/Fuzz.h"

namespace FuzzParametresBase {

using BaseScolaireFuzz::TCoupleBaseScolaire;

// The data versions whose layouts differ, the program's own first.
TypeVersion VersionDeCode(uint8_t ACode) {
  static const std::initializer_list<uint8_t> kVersions[] = {
      {21, 0, 0, 0}, {20, 0, 0, 0}, {19, 0, 0, 0}, {16, 0, 2, 0}, {16, 0, 1, 0}, {15, 0, 0, 0},
      {13, 0, 0, 0}, {12, 0, 0, 0}, {11, 2, 0, 0}, {11, 0, 0, 0}, {10, 0, 5, 3}, {9, 5, 0, 2},
  };
  const auto& numeros = kVersions[ACode % (sizeof kVersions / sizeof kVersions[0])];
  return Type_ProduitMorvaneKelsa::CreerVersion(TOpenArray<uint8_t>(numeros.begin(), static_cast<int32_t>(numeros.size())));
}

TNetFichierParametresVLM* Fichier(TCoupleBaseScolaire& ACouple, uint8_t ACodeVersion) {
  ACouple.Base->SetProduit(PMK_VIRAMEL);
  ACouple.Base->SetVersionDonnees(VersionDeCode(ACodeVersion), true);
  return static_cast<TNetFichierParametresVLM*>(ACouple.Base->GetFichierParametres());
}

}  // namespace FuzzParametresBase

namespace FuzzParametresBase {

void InitialiserCible() { BaseScolaireFuzz::CoupleCommun(); }

void EcrireGraines() {
  // The groups as the program writes them (the current layout), with rows
  // in the tables the blocks refer to.
  TCoupleBaseScolaire couple;
  TNetFichierParametresVLM* fichier = Fichier(couple, 0);
  couple.AjouterLignes();
  TBytesStream flux;
  TBinaryFormatter formateur(TEncoding::UTF8(), true, &flux, false, nullptr);
  fichier->Ecrire(&formateur);
  const std::vector<uint8_t> octets = flux.Bytes();
  for (uint8_t version : {0, 1, 3, 7}) {
    std::vector<uint8_t> graine{version};
    graine.insert(graine.end(), octets.begin(), octets.end());
    Fuzz::EcrireGraine("parametres-" + std::to_string(version), graine);
  }
}

int TesterEntree(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille < 1) return 0;
  TNetFichierParametresVLM* fichier = Fichier(BaseScolaireFuzz::CoupleCommun(), AOctets[0]);
  TBytesStream flux(std::vector<uint8_t>(AOctets + 1, AOctets + ATaille));
  TBinaryFormatter formateur(TEncoding::UTF8(), true, &flux, false, nullptr);
  // Every failure comes out in the base-file family: a misaligned group, an
  // abandon, or any other error wrapped as EExceptionLectureFichier.
  Fuzz::Tolerer({EExceptionNet::StaticClass()}, [&] { fichier->Lire(&formateur); });
  return 0;
}

const Fuzz::TInscriptionCible kInscription{"parametres_base", InitialiserCible, EcrireGraines, TesterEntree};

}  // namespace FuzzParametresBase
