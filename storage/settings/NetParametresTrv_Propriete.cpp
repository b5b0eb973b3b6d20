#include "storage/settings/NetParametresTrv_Propriete.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBase.h"
#include "foundation/LectureNonAlignee.h"
#include "foundation/MotDePasseCrypte.h"
#include "platform/Chaines.h"
#include "platform/InformationsVolume.h"
#include "storage/common/CarteIdentiteBaseTrv.h"
#include "storage/settings/NetParametresTrv_Monoposte.h"
#include "tables/settings/NomsGroupesParametres.h"
#include "tables/settings/ParametresTrv_Configuration.h"
#include "tables/settings/ParametresTrv_DEP.h"
#include "tables/settings/ParametresTrv_Monoposte.h"
#include "tables/settings/ParametresTrv_Propriete.h"
#include "tables/settings/ParametresTrv_TachesAuto.h"

namespace {

// Characters below 33 removed at both ends.
Chaine NetParametresProprieteRogner(const Chaine& ATexte) {
  size_t debut = 0;
  size_t fin = ATexte.size();
  while (debut < fin && ATexte[debut] < 33) ++debut;
  while (fin > debut && ATexte[fin - 1] < 33) --fin;
  return ATexte.substr(debut, fin - debut);
}

// A full path: the volume of the base file can be asked for.
bool NetParametresProprieteCheminComplet(const Chaine& AChemin) {
  return !AChemin.empty() && (AChemin[0] == u'/' || AChemin[0] == u'\\' ||
                              (AChemin.size() > 2 && AChemin[1] == u':' && (AChemin[2] == u'\\' || AChemin[2] == u'/')));
}

}  // namespace

MK_DEFINIR_CLASSE(TNetParametresPropriete, TNetParametresBaseTarvik, nullptr)

TNetParametresPropriete::TNetParametresPropriete(TNetBase* ANetBase, TParametresPropriete* AParametres)
    : TNetParametresBaseTarvik(ANetBase, AParametres, cNomGroupeParametresPropriete), FBloc(AParametres) {}

void TNetParametresPropriete::LireVolume(IFormatter* AFormatter) {
  TypeVolumeBase volume;
  volume.TypeLecteur = LireI(AFormatter);
  volume.NomSystemeFichiers = LireT(AFormatter);
  volume.DrapeauxSystemeFichiers = LireC(AFormatter);
  FBloc->SetVolume(volume);
}

void TNetParametresPropriete::Lire(IFormatter* AFormatter) {
  TNetParametresBaseTarvik::Lire(AFormatter);
  if (Produit() == PMK_VIRAMEL && VersionAvant(20)) {
    LireAncienVLM(AFormatter);
    return;
  }
  if (Produit() == PMK_QEL && VersionAvant(20)) {
    LireAncienQEL(AFormatter);
    return;
  }
  const TDateTime premiere = LireD(AFormatter);
  const TDateTime seconde = LireD(AFormatter);
  FBloc->SetPeriodeDates(premiere, seconde);
  VerifierCanary(AFormatter);
  VerifierCanary(AFormatter);
  TypeEnregistrementProprieteOp2 enregistrement;
  for (Boolean& drapeau : enregistrement.Drapeaux) drapeau = LireB(AFormatter);
  enregistrement.Cardinal1 = LireC(AFormatter);
  enregistrement.Entier1 = LireI(AFormatter);
  enregistrement.Entier2 = LireI(AFormatter);
  enregistrement.Cardinal2 = LireC(AFormatter);
  enregistrement.Cardinal3 = LireC(AFormatter);
  VerifierCanary(AFormatter);
  FBloc->SetEnregistrementOp2(enregistrement);
  VerifierCanary(AFormatter);
  FBloc->SetDateDerniereModification(LireD(AFormatter));
  VerifierCanary(AFormatter);
  FBloc->SetCarteIdentite(LireT(AFormatter));
  VerifierCanary(AFormatter);
  TypeInfosOrigineClientServeur origine = FBloc->GetInfosOrigineClientServeur();
  origine.FOrigineClientServeur = LireB(AFormatter);
  origine.FNumeroClient = LireT(AFormatter);
  origine.FAvecExportSTS = LireB(AFormatter);
  // The count is not trusted for an allocation: each entry is read first.
  const int32_t nombre = LireI(AFormatter);
  origine.FInfosEtablissementSconet.clear();
  for (int32_t i = 0; i < nombre; ++i) {
    TypeInfosEtablissementSconet etablissement;
    etablissement.FNumeroRNESconet = LireT(AFormatter);
    etablissement.FAnneeScolaireSconet = LireI(AFormatter);
    etablissement.FIdentEtab = LireC(AFormatter);
    origine.FInfosEtablissementSconet.push_back(etablissement);
  }
  FBloc->SetInfosOrigineClientServeur(origine);
  VerifierCanary(AFormatter);
  FBloc->SetIdentificateur(LireC(AFormatter));
  FBloc->SetIdentProfesseurProprietaire(LireC(AFormatter));
  VerifierCanary(AFormatter);
  FBloc->SetNomBaseViramel(LireT(AFormatter));
  FBloc->SetDateDerniereModification(LireD(AFormatter));
  LireVolume(AFormatter);
}

void TNetParametresPropriete::LireAncienVLM(IFormatter* AFormatter) {
  FBloc->SetIdentificateur(LireC(AFormatter));
  FBloc->SetIdentProfesseurProprietaire(LireC(AFormatter));
  LireAncienEnregistrementOp2(AFormatter);
  VerifierCanary(AFormatter);
  TParametresTachesAuto* taches = GetBaseXiTrv()->ParametresTachesAuto();
  TypeParametresArchivageViramel archivage;
  archivage.ArchivageActif = LireB(AFormatter);
  archivage.HeureArchivage = LireD(AFormatter);
  archivage.NombreArchives = LireC(AFormatter);
  archivage.RepertoireArchivage = NetParametresProprieteRogner(LireT(AFormatter));
  archivage.DateProchainArchivage = LireD(AFormatter);
  archivage.AvecPhoto = LireB(AFormatter);
  archivage.AvecLettreType = LireB(AFormatter);
  archivage.AvecDocJoint = LireB(AFormatter);
  if (archivage.RepertoireArchivage.empty()) archivage.ArchivageActif = false;
  taches->SetArchivageViramel(archivage);
  VerifierCanary(AFormatter);
  TypeParametresSauvegarde sauvegarde;
  sauvegarde.SauvegardeActive = LireB(AFormatter);
  sauvegarde.FrequenceSauvegarde = LireI(AFormatter);
  sauvegarde.RepertoireSauvegarde = NetParametresProprieteRogner(LireT(AFormatter));
  sauvegarde.CompteurDerniereSauvegarde = LireI(AFormatter);
  sauvegarde.DateDerniereSauvegarde = LireD(AFormatter);
  taches->SetSauvegardeViramel(sauvegarde);
  VerifierCanary(AFormatter);
  FBloc->SetNomBaseViramel(LireT(AFormatter));
  FBloc->SetDateDerniereModification(LireD(AFormatter));
  FBloc->SetDateDerniereMAJSMS(LireD(AFormatter));
  FBloc->SetCarteIdentite(LireT(AFormatter));
  LireVolume(AFormatter);
}

void TNetParametresPropriete::LireAncienEnregistrementOp2(IFormatter* AFormatter) {
  // The record of that time: three flags, five numbers and, from 11, four
  // then five more flags, which take the following flags of today's record.
  TypeEnregistrementProprieteOp2 enregistrement;
  uint32_t nombres[5] = {};
  if (VersionAvant(11)) {
    uint8_t octets[24];
    LireR(AFormatter, octets, sizeof(octets));
    for (int i = 0; i < 3; ++i) enregistrement.Drapeaux[i] = Boolean::DepuisOctet(octets[i]);
    for (int i = 0; i < 5; ++i) nombres[i] = LireNonAligne<uint32_t>(octets + 4 + 4 * i);
  } else {
    VerifierCanary(AFormatter);
    for (int i = 0; i < 3; ++i) enregistrement.Drapeaux[i] = LireB(AFormatter);
    for (uint32_t& nombre : nombres) nombre = LireC(AFormatter);
    const int fin = VersionAvant(12) ? 4 : 5;
    for (int i = 0; i < fin; ++i) enregistrement.Drapeaux[3 + i] = LireB(AFormatter);
    VerifierCanary(AFormatter);
  }
  enregistrement.Cardinal1 = nombres[0];
  enregistrement.Entier1 = static_cast<int32_t>(nombres[1]);
  enregistrement.Entier2 = static_cast<int32_t>(nombres[2]);
  enregistrement.Cardinal2 = nombres[3];
  enregistrement.Cardinal3 = nombres[4];
  FBloc->SetEnregistrementOp2(enregistrement);
}

void TNetParametresPropriete::LireAncienQEL(IFormatter* AFormatter) {
  TParametresMonoposte* monoposte = GetBaseXiTrv()->ParametresMonoposte();
  monoposte->SetMode(LireOctet(AFormatter));
  const TDateTime premiere = LireD(AFormatter);
  const TDateTime seconde = LireD(AFormatter);
  FBloc->SetPeriodeDates(premiere, seconde);
  TypeMotDePasseCrypte motDePasse;
  for (int32_t mode = 1; mode <= 2; ++mode) {
    LireR(AFormatter, motDePasse.FValeurCryptee, sizeof(motDePasse.FValeurCryptee));
    monoposte->SetMotDePasse(motDePasse, mode);
  }
  VerifierCanary(AFormatter);
  for (int32_t mode = 0; mode < 2; ++mode)
    monoposte->SetDroitsMode(mode, TNetParametresMonoposte::LireDroitsMode(AFormatter));
  VerifierCanary(AFormatter);
  TypeEnregistrementProprieteOp2 enregistrement;
  enregistrement.Drapeaux[0] = LireB(AFormatter);
  enregistrement.Cardinal1 = LireC(AFormatter);
  enregistrement.Entier1 = static_cast<int32_t>(LireC(AFormatter));
  enregistrement.Entier2 = static_cast<int32_t>(LireC(AFormatter));
  enregistrement.Cardinal2 = LireC(AFormatter);
  enregistrement.Cardinal3 = LireC(AFormatter);
  for (int i = 1; i <= 8; ++i) enregistrement.Drapeaux[i] = LireB(AFormatter);
  FBloc->SetEnregistrementOp2(enregistrement);
  TParametresConfiguration* configuration = GetBaseXiTrv()->ParametresConfiguration();
  configuration->SetFichierRacineHTML(LireT(AFormatter));
  VerifierCanary(AFormatter);
  GetBaseXiTrv()->ParametresDEP()->SetSeuilDEP(LireF(AFormatter));
  FBloc->SetDateDerniereModification(LireD(AFormatter));
  VerifierCanary(AFormatter);
  TypeVerrouillageSemaines verrouillage;
  verrouillage.ClotureAutomatiqueSemaines = LireB(AFormatter);
  verrouillage.DomaineVerrouillageSemaines = TypeDomaine::DepuisImage(LireQ(AFormatter));
  configuration->SetVerrouillageSemaines(verrouillage);
  if (VersionTroisInferieureA({16, 0, 2})) return;
  FBloc->SetCarteIdentite(LireT(AFormatter));
  VerifierCanary(AFormatter);
  TypeInfosOrigineClientServeur origine = FBloc->GetInfosOrigineClientServeur();
  origine.FOrigineClientServeur = LireB(AFormatter);
  origine.FNumeroClient = LireT(AFormatter);
  origine.FAvecExportSTS = LireB(AFormatter);
  origine.FInfosEtablissementSconet.assign(2, TypeInfosEtablissementSconet());
  for (TypeInfosEtablissementSconet& etablissement : origine.FInfosEtablissementSconet) {
    etablissement.FNumeroRNESconet = LireT(AFormatter);
    etablissement.FAnneeScolaireSconet = LireI(AFormatter);
  }
  VerifierCanary(AFormatter);
  FBloc->SetInfosOrigineClientServeur(origine);
}

void TNetParametresPropriete::ReconstruireCarteIdentite() {
  const bool masque = GetNetBase()->EstOperationEnCours(onb_IdentifiantMasque);
  FBloc->SetCarteIdentite(TCarteIdentiteBaseTrv::TexteCarteIdentite(GetBaseXiTrv(), nullptr, masque, GetNomBase()));
}

void TNetParametresPropriete::RafraichirVolume() {
  const Chaine chemin = GetNomBase();
  if (!NetParametresProprieteCheminComplet(chemin)) return;
  const TInformationsVolume informations = InformationsVolume(chemin);
  TypeVolumeBase volume;
  volume.TypeLecteur = static_cast<int32_t>(informations.TypeLecteur);
  volume.NomSystemeFichiers = informations.NomSystemeFichiers;
  volume.DrapeauxSystemeFichiers = informations.DrapeauxSystemeFichiers;
  FBloc->SetVolume(volume);
}

void TNetParametresPropriete::Ecrire(IFormatter* AFormatter) {
  TNetParametresBaseTarvik::Ecrire(AFormatter);
  EcrireD(AFormatter, FBloc->GetPremiereDatePeriode());
  EcrireD(AFormatter, FBloc->GetSecondeDatePeriode());
  EcrireCanary(AFormatter);
  EcrireCanary(AFormatter);
  const TypeEnregistrementProprieteOp2& enregistrement = FBloc->GetEnregistrementOp2();
  for (const Boolean drapeau : enregistrement.Drapeaux) EcrireB(AFormatter, drapeau);
  EcrireC(AFormatter, enregistrement.Cardinal1);
  EcrireI(AFormatter, enregistrement.Entier1);
  EcrireI(AFormatter, enregistrement.Entier2);
  EcrireC(AFormatter, enregistrement.Cardinal2);
  EcrireC(AFormatter, enregistrement.Cardinal3);
  EcrireCanary(AFormatter);
  EcrireCanary(AFormatter);
  EcrireD(AFormatter, FBloc->GetDateDerniereModification());
  EcrireCanary(AFormatter);
  ReconstruireCarteIdentite();
  EcrireT(AFormatter, FBloc->GetCarteIdentite());
  EcrireCanary(AFormatter);
  const TypeInfosOrigineClientServeur& origine = FBloc->GetInfosOrigineClientServeur();
  EcrireB(AFormatter, origine.FOrigineClientServeur);
  EcrireT(AFormatter, origine.FNumeroClient);
  EcrireB(AFormatter, origine.FAvecExportSTS);
  EcrireI(AFormatter, static_cast<int32_t>(origine.FInfosEtablissementSconet.size()));
  for (const TypeInfosEtablissementSconet& etablissement : origine.FInfosEtablissementSconet) {
    EcrireT(AFormatter, etablissement.FNumeroRNESconet);
    EcrireI(AFormatter, etablissement.FAnneeScolaireSconet);
    EcrireC(AFormatter, etablissement.FIdentEtab);
  }
  EcrireCanary(AFormatter);
  EcrireC(AFormatter, FBloc->GetIdentificateur());
  EcrireC(AFormatter, FBloc->GetIdentProfesseurProprietaire());
  EcrireCanary(AFormatter);
  EcrireT(AFormatter, FBloc->GetNomBaseViramel());
  // A base written while its identifier is masked carries no date.
  FBloc->SetDateDerniereModification(GetNetBase()->EstOperationEnCours(onb_IdentifiantMasque) ? 0 : Now());
  EcrireD(AFormatter, FBloc->GetDateDerniereModification());
  RafraichirVolume();
  const TypeVolumeBase& volume = FBloc->GetVolume();
  EcrireI(AFormatter, volume.TypeLecteur);
  EcrireT(AFormatter, volume.NomSystemeFichiers);
  EcrireC(AFormatter, volume.DrapeauxSystemeFichiers);
}
