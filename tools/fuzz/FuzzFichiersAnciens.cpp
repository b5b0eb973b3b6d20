// The files of a grades base of version 10 (datacore/format-fichiers-
// anciens.md): the parameter file, with its 316-byte header or without
// header, and the per-table files, with header and counter or without
// header, each read by the class the product's formatter registry chooses
// for it, into the school tables (older stored records and their
// converters). The first input byte chooses the file of the base (the
// parameter file first); the rest is its content.
#include <cstdint>
#include <memory>
#include <vector>

#include "datacore/EntetesNetFichier.h"
#include "datacore/FichierReseau.h"
#include "datacore/NetFichier.h"
#include "datacore/NetXiMultiFichierFormatter.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/ExceptionNet.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "foundation/TypeEnsemble.h"
#include "platform/Encodage.h"
#include "platform/Flux.h"
#include "storage/settings/NetFichierParametresVLM.h"
#include "tools/fuzz/BaseScolaireFuzz.h"
#include "tools/fuzz/Fuzz.h"

namespace FuzzFichiersAnciens {

using BaseScolaireFuzz::TCoupleBaseScolaire;

// A grades base of version 10.0.5.3: one file per table.
void Preparer(TCoupleBaseScolaire& ACouple) {
  ACouple.Base->SetProduit(PMK_VIRAMEL);
  ACouple.Base->SetVersionDonnees(Type_ProduitMorvaneKelsa::CreerVersion({10, 0, 5, 3}), true);
}

void Lire(TCoupleBaseScolaire& ACouple, uint8_t ARang, const uint8_t* AOctets, size_t ATaille) {
  const std::vector<TNetFichier*>& fichiers = ACouple.Base->Fichiers();
  if (fichiers.empty()) return;
  TNetFichier* fichier = fichiers[ARang % fichiers.size()];
  // The file reads the input as its opened file; whoever swaps a file's
  // opened file keeps and restores the previous one.
  std::unique_ptr<TFichierReseau> ouvert(new TFichierReseau(
      new TBytesStream(std::vector<uint8_t>(AOctets, AOctets + ATaille)), ClasseFormatter<TBinaryFormatter>(), true));
  TFichierReseau* precedent = fichier->GetFichierReseau();
  fichier->SetFichierReseau(ouvert.get());
  TypeEnsembleString nomsLus;
  IPtr<IResultat> erreur;
  try {
    fichier->Lire(nomsLus, nullptr, erreur);
  } catch (...) {
    fichier->SetFichierReseau(precedent);
    throw;
  }
  fichier->SetFichierReseau(precedent);
}

std::vector<uint8_t> Entete(uint16_t ASignature, uint8_t AVersion, uint8_t ASousVersion) {
  TypeEnteteFichierVlm entete;
  entete.EnteteNetFichier.Signature = ASignature;
  entete.EnteteNetFichier.VersionFichier = AVersion;
  entete.EnteteNetFichier.SousVersionFichier = ASousVersion;
  entete.EnteteNetFichier.VersionBase.NoVersion = 10;
  entete.EnteteNetFichier.VersionBase.NoRelease = 5;
  entete.EnteteNetFichier.VersionBase.NoSousRelease = 3;
  entete.IdentifiantBase = TypeChaineCourte38Ansi(u"{0F8E3B2A-1C4D-4E5F-8A9B-0C1D2E3F4A5B}");
  const TypeOctetsEnteteFichierVlm octets = EnteteFichierVlm::EnOctets(entete);
  return std::vector<uint8_t>(octets.begin(), octets.end());
}

void Graine(const std::string& ANom, uint8_t ARang, std::vector<uint8_t> AContenu) {
  AContenu.insert(AContenu.begin(), ARang);
  Fuzz::EcrireGraine(ANom, AContenu);
}

}  // namespace FuzzFichiersAnciens

namespace FuzzFichiersAnciens {

void InitialiserCible() { BaseScolaireFuzz::CoupleCommun(); }

void EcrireGraines() {
  // The program writes no file of these layouts any more: the headers are
  // its own (EnteteFichierVlm), the parameter block is the current one
  // written by the parameters file, and the records are zeros, enough for
  // the fuzzer to find each layout.
  TCoupleBaseScolaire couple;
  Preparer(couple);
  TBytesStream flux;
  TBinaryFormatter formateur(TEncoding::UTF8(), true, &flux, false, nullptr);
  static_cast<TNetFichierParametresVLM*>(couple.Base->GetFichierParametres())->Ecrire(&formateur);
  const std::vector<uint8_t> parametres = flux.Bytes();
  std::vector<uint8_t> avecEntete = Entete(0xFF00, 1, 0);
  avecEntete.insert(avecEntete.end(), parametres.begin(), parametres.end());
  Graine("parametres-entete", 0, avecEntete);
  std::vector<uint8_t> sansEntete{0x0A, 0, 0, 0, 0x05, 0, 0x03, 0, 0, 0};
  sansEntete.insert(sansEntete.end(), parametres.begin(), parametres.end());
  Graine("parametres-sans-entete", 0, sansEntete);
  for (uint8_t rang : {1, 2, 5, 10, 40}) {
    std::vector<uint8_t> compteur = Entete(0xEDBD, 2, 0);
    for (uint8_t octet : {7, 0, 0, 0}) compteur.push_back(octet);
    compteur.resize(compteur.size() + 200, 0);
    Graine("table-compteur-" + std::to_string(rang), rang, compteur);
    std::vector<uint8_t> brut(40, 0xFF);
    brut.resize(240, 0);
    Graine("table-brute-" + std::to_string(rang), rang, brut);
  }
}

int TesterEntree(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille < 1) return 0;
  TCoupleBaseScolaire& couple = BaseScolaireFuzz::CoupleCommun();
  Preparer(couple);
  // A file that cannot be read raises the EExceptionNet family (an unknown
  // format, a reading error, an abandon); smaller faults come back in the
  // result.
  Fuzz::Tolerer({EExceptionNet::StaticClass()}, [&] { Lire(couple, AOctets[0], AOctets + 1, ATaille - 1); });
  return 0;
}

const Fuzz::TInscriptionCible kInscription{"fichiers_anciens", InitialiserCible, EcrireGraines, TesterEntree};

}  // namespace FuzzFichiersAnciens
