#include "storage/bases/LecteurParametresTessarinAncien.h"

#include <initializer_list>

#include "base/BaseXiTrv.h"
#include "base/ParametresGlobauxBase.h"
#include "datacore/NetBase.h"
#include "datacore/RessourcesDatacore.h"
#include "foundation/ChaineCourte.h"
#include "foundation/Duree.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionNet.h"
#include "foundation/InformationApplication.h"
#include "foundation/LectureNonAlignee.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "platform/Format.h"
#include "storage/settings/EtapesParametresAnciennes.h"
#include "storage/common/I_NetBaseTessarin.h"
#include "storage/bases/NetBaseClientServeurVLM.h"
#include "storage/bases/NetBaseTrv.h"
#include "storage/settings/NetDonneeParametresBaseTrv.h"
#include "storage/settings/NetParametresTrv_Brevet.h"
#include "storage/settings/NetParametresTrv_Identite.h"
#include "storage/settings/NetParametresTrv_Tessarin.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/TraitementsExternesBase.h"
#include "tables/settings/NomsGroupesParametres.h"
#include "tables/settings/ParametresTrv_AbsenceEleve.h"
#include "tables/settings/ParametresTrv_Brevet.h"
#include "tables/settings/ParametresTrv_Configuration.h"
#include "tables/settings/ParametresTrv_ExportNotanet.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/settings/ParametresTrv_Impression.h"
#include "tables/settings/ParametresTrv_Monoposte.h"
#include "tables/settings/ParametresTrv_Notation.h"
#include "tables/settings/ParametresTrv_Propriete.h"
#include "tables/settings/ParametresTrv_Tessarin.h"
#include "tables/people/TableTrv_RegimeEleve.h"

namespace {

uint16_t LecteurParametresTessarinAncienMot(const uint8_t* ABloc, int32_t ADecalage) {
  return LireNonAligne<uint16_t>(ABloc + ADecalage);
}

Boolean LecteurParametresTessarinAncienDrapeau(const uint8_t* ABloc, int32_t ADecalage) {
  return LecteurParametresTessarinAncienMot(ABloc, ADecalage) != 0;
}

// An enumeration byte out of its range means the bytes are not where they
// should be: a clear error rather than a value the program does not know.
uint8_t LecteurParametresTessarinAncienEnumeration(uint8_t AValeur, uint8_t ADernier, const char16_t* AChamp) {
  if (AValeur > ADernier)
    throw EExceptionLectureFichier(IPtr<IResultat>(new TErreur(
        Format(LoadResString(rsStockageValeurParametreAncienInconnue), {static_cast<int32_t>(AValeur), AChamp}))));
  return AValeur;
}

[[noreturn]] void LecteurParametresTessarinAncienRefuser(TypeCauseAbandonLecture ACause, const Chaine& AMessage) {
  TraitementsExternesBase::AfficherMessage(Chaine(), AMessage);
  throw EExceptionAbandonLecture(ACause, IPtr<IResultat>(new TErreur(AMessage)));
}

bool LecteurParametresTessarinAncienAvant(const TypeVersion& AVersion, std::initializer_list<uint8_t> ANumeros) {
  return Type_ProduitMorvaneKelsa::VersionInferieure(AVersion, Type_ProduitMorvaneKelsa::CreerVersion(ANumeros));
}

// What the head reads up to the count header and the grade-book group.
struct TTeteCarnetAncien {
  IFormatter* Formatter;
  TNetBaseTrv* Base;
  TBaseXiTrv* Xi;
  TypeTableEntetesComptesTessarin* Table;
  TypeVersion Version;

  void LireJusquAuGroupeCarnet();
};

void TTeteCarnetAncien::LireJusquAuGroupeCarnet() {
  IFormatter* f = Formatter;
  uint8_t entete[TLecteurParametresTessarinAncien::cTailleEntete];
  TEtapesParametresAnciennes::Sauter(f, 2);
  TNetParametresBaseTarvik::LireR(f, entete, sizeof entete);
  Version = TLecteurParametresTessarinAncien::VersionDuFichier(entete);
  const bool avant11 = LecteurParametresTessarinAncienAvant(Version, {11});
  // Read from one agglomerated stream, the base learns its version here.
  if (Base->EstOperationEnCours(onb_LectureFluxAgglomere)) {
    Base->SetVersionDonnees(Version, true);
    Base->PreparerBaseXi();
  }
  TLecteurParametresTessarinAncien::AppliquerEntete(Xi, entete, avant11);

  TParametresPropriete* propriete = Xi->ParametresPropriete();
  if (!LecteurParametresTessarinAncienAvant(Version, {9, 0, 0, 0})) TEtapesParametresAnciennes::Sauter(f, 4);
  if (avant11) {
    uint8_t nom[41];
    TNetParametresBaseTarvik::LireR(f, nom, sizeof nom);
    propriete->SetNomBaseViramel(ChaineCourte::ChaineCourteAnsiEnChaine(nom, 40));
  }
  const TDateTime premiereDatePeriode = TNetParametresBaseTarvik::LireD(f);
  const TDateTime secondeDatePeriode = TNetParametresBaseTarvik::LireD(f);
  propriete->SetPeriodeDates(premiereDatePeriode, secondeDatePeriode);
  if (LecteurParametresTessarinAncienAvant(Version, {21, 0, 0}) && !Base->EstOperationEnCours(onb_ConversionDonnees))
    Base->DebuterOperation(onb_ConversionDonnees);
  TNetDonneeParametresBaseTrv* donnee = Base->GetNetParametres();
  const TDateTime dateCarnet = TEtapesParametresAnciennes::Lire(f, Base, donnee, Version);
  if (TParametresTessarin* carnet = Xi->ParametresTessarin()) carnet->SetDateImport(dateCarnet);
  TEtapesParametresAnciennes::Groupe<TNetParametresBrevet>(donnee, cNomGroupeParametresBrevet)->LireSeuils(f);

  // The count header: the base's slot, cleared, then read.
  const size_t numero = Base->GetNumeroBase();
  if (Table->size() <= numero) Table->resize(numero + 1);
  TypeEnteteComptesTessarin& comptes = (*Table)[numero];
  comptes.fill(0);
  TNetParametresBaseTarvik::LireR(f, comptes.data(), cTailleEnteteComptesTessarin);

  const IPtr<INetBaseTessarin> lien = Supports<INetBaseTessarin>(static_cast<IInfosNetBase*>(Base));
  TNetParametresTessarin* groupeCarnet = lien ? lien->GetNetParametres() : nullptr;
  if (groupeCarnet == nullptr) TEtapesParametresAnciennes::GroupeManquant();
  if (avant11) {
    // The counters of idents of the grade book, as the group's raw form keeps them.
    TypeEnteteComptesTessarin compteurs;
    TNetParametresBaseTarvik::LireR(f, compteurs.data(), cTailleEnteteComptesTessarin);
    groupeCarnet->AppliquerBlocBrut(compteurs.data());
  } else {
    groupeCarnet->Lire(f);
  }
}

}  // namespace

void TLecteurParametresTessarinAncien::Lire(IFormatter* AFormatter, TNetBase* ANetBase,
                                            TypeTableEntetesComptesTessarin& ATable) {
  auto* base = dynamic_cast<TNetBaseTrv*>(ANetBase);
  if (base == nullptr || base->GetBaseXiTrv() == nullptr) TEtapesParametresAnciennes::GroupeManquant();
  TTeteCarnetAncien tete{AFormatter, base, base->GetBaseXiTrv(), &ATable, TypeVersion()};
  try {
    tete.LireJusquAuGroupeCarnet();
  } catch (const EReadError&) {
    // Going on would leave the base half set: the read is abandoned.
    LecteurParametresTessarinAncienRefuser(TypeCauseAbandonLecture::ErreurInconnue,
                                           LoadResString(rsStockageCarnetAltere));
  }
  try {
    TEtapesParametresAnciennes::Groupe<TNetParametresIdentite>(base->GetNetParametres(), cNomGroupeParametresIdentite)
        ->LireLogoEntetePrincipale(AFormatter);
  } catch (const EReadError&) {
    // Files that end here have no closing block.
    return;
  }
  TStream* flux = AFormatter->GetStream();
  if (flux == nullptr || flux->GetSize() - flux->GetPosition() < cTailleConfiguration) return;
  uint8_t configuration[cTailleConfiguration];
  TNetParametresBaseTarvik::LireR(AFormatter, configuration, sizeof configuration);
  AppliquerConfiguration(tete.Xi, configuration, tete.Version);
}

TypeVersion TLecteurParametresTessarinAncien::VersionDuFichier(const uint8_t* AEntete) {
  const TypeVersion version = Type_ProduitMorvaneKelsa::CreerVersion({AEntete[0], AEntete[2], AEntete[4], 0});
  if (Type_ProduitMorvaneKelsa::VersionSuperieure(version, VersionProgramme()))
    LecteurParametresTessarinAncienRefuser(TypeCauseAbandonLecture::VersionUlterieure,
                                           LoadResString(rsStockageCarnetVersionUlterieure));
  if (Type_ProduitMorvaneKelsa::VersionInferieureOuEgale(Type_ProduitMorvaneKelsa::TronquerVersion(version, 2),
                                                         Type_ProduitMorvaneKelsa::CreerVersion({7, 0})))
    LecteurParametresTessarinAncienRefuser(TypeCauseAbandonLecture::VersionTropAncienne,
                                           Format(LoadResString(rsStockageCarnetVersionTropAncienne),
                                                  {TNetBaseClientServeurVLM::AdresseSiteTelechargement()}));
  // The fourth number is not part of the test for a newer file.
  return Type_ProduitMorvaneKelsa::CreerVersion({AEntete[0], AEntete[2], AEntete[4], AEntete[6]});
}

void TLecteurParametresTessarinAncien::AppliquerEntete(TBaseXiTrv* ABaseXi, const uint8_t* AEntete, bool AAvecGrille) {
  const uint8_t* e = AEntete;
  TParametresNotation* notation = ABaseXi->ParametresNotation();
  TParametresConfiguration* configuration = ABaseXi->ParametresConfiguration();
  TParametresAbsenceEleve* absences = ABaseXi->ParametresAbsenceEleve();
  TParametresGrille* grille = ABaseXi->ParametresGrille();
  ABaseXi->ParametresPropriete()->SetCompteur(LecteurParametresTessarinAncienMot(e, 8));
  ABaseXi->ParametresPropriete()->SetIdentificateur(LecteurParametresTessarinAncienMot(e, 10));
  notation->SetGenreHyperNoteParDefaut(static_cast<TypeGenreHyperNote>(LecteurParametresTessarinAncienEnumeration(
      e[12], static_cast<uint8_t>(TypeGenreHyperNote::SurLEtablissement), u"GenreHyperNoteParDefaut")));
  notation->SetEcartHyperNoteHaut(LecteurParametresTessarinAncienMot(e, 14));
  notation->SetEcartHyperNoteBas(LecteurParametresTessarinAncienMot(e, 16));
  configuration->SetNomFichierDOS(LecteurParametresTessarinAncienDrapeau(e, 20));
  configuration->SetCompresserFichierDeNotes(LecteurParametresTessarinAncienDrapeau(e, 28));
  notation->SetAfficherMoyenneGenerale(LecteurParametresTessarinAncienDrapeau(e, 30));
  ABaseXi->ParametresImpression()->SetImprimerMoyenneGenerale(LecteurParametresTessarinAncienDrapeau(e, 32));
  absences->SetDemiJourneeBruteBulletin(LecteurParametresTessarinAncienDrapeau(e, 34));
  if (AAvecGrille) {
    grille->SetGrilleImposeeParQEL(LecteurParametresTessarinAncienDrapeau(e, 38));
    grille->SetPremierJourSemaine(LecteurParametresTessarinAncienMot(e, 40));
  }
  notation->SetResultatAfficherRegroupement(LecteurParametresTessarinAncienDrapeau(e, 46));
  ABaseXi->ParametresBrevet()->SetArrondiGeneral(
      static_cast<Type_Arrondi::TypeArrondi>(LecteurParametresTessarinAncienEnumeration(
          e[48], static_cast<uint8_t>(Type_Arrondi::TypeArrondi::DixiemePointLePlusProche), u"ArrondiGeneral")));
  notation->SetNotationParDefaut(static_cast<TypeGenreNotation>(LecteurParametresTessarinAncienEnumeration(
      e[50], static_cast<uint8_t>(TypeGenreNotation::Multiple), u"NotationParDefaut")));
  configuration->SetGestionFilieres(LecteurParametresTessarinAncienDrapeau(e, 54));
  ParametresGlobauxBase::DeBase(ABaseXi->NumeroBase())
      .SetChoixPeriodeDepuisMot(LecteurParametresTessarinAncienMot(e, 22));
  absences->SetReglementAbsenceAuto(LecteurParametresTessarinAncienDrapeau(e, 44));
  ABaseXi->ParametresMonoposte()->SetDrapeauStocke(LecteurParametresTessarinAncienMot(e, 36));
  ABaseXi->ParametresExportNotanet()->SetOptionExportMMNonCalculees(static_cast<TypeOptionExportMMNonCalculees>(
      LecteurParametresTessarinAncienEnumeration(e[24], ExportSouple, u"OptionExportMMNonCalculees")));
  ABaseXi->ParametresExportNotanet()->SetOptionExportMMFacultative(false);
  ABaseXi->ParametresMonoposte()->SetMode(LecteurParametresTessarinAncienMot(e, 60) != 0 ? 1 : 0);
}

void TLecteurParametresTessarinAncien::AppliquerConfiguration(TBaseXiTrv* ABaseXi, const uint8_t* ABloc,
                                                              const TypeVersion& AVersionFichier) {
  TParametresConfiguration* configuration = ABaseXi->ParametresConfiguration();
  TParametresImpression* impression = ABaseXi->ParametresImpression();
  TParametresAbsenceEleve* absences = ABaseXi->ParametresAbsenceEleve();
  configuration->SetGestionEntrepriseActive(LecteurParametresTessarinAncienDrapeau(ABloc, 12));
  configuration->SetGestionENTActive(LecteurParametresTessarinAncienDrapeau(ABloc, 14));
  configuration->SetGestionAppelsNonFaits(LecteurParametresTessarinAncienDrapeau(ABloc, 16));
  configuration->SetNumeroCourrier(LecteurParametresTessarinAncienMot(ABloc, 18));
  impression->SetImpressionAlarmeSurNombrePages(LecteurParametresTessarinAncienDrapeau(ABloc, 20));
  impression->SetImpressionSeuilAlarmeSurNombrePages(LecteurParametresTessarinAncienMot(ABloc, 22));
  if (Type_ProduitMorvaneKelsa::VersionInferieure(AVersionFichier, Type_ProduitMorvaneKelsa::CreerVersion({11})))
    ABaseXi->ParametresGrille()->SetDureeSequence(
        TypeDuree::DepuisReel(static_cast<double>(LecteurParametresTessarinAncienMot(ABloc, 24)) / 1440.0));
  absences->SetAutorisationProfASupprimerAbsenceVS(LecteurParametresTessarinAncienDrapeau(ABloc, 26));
  absences->SetPriseEnCompteCoursCalculDansDJ(LecteurParametresTessarinAncienDrapeau(ABloc, 28));
  configuration->SetActivationParGenreRepas(RepasMidi, LecteurParametresTessarinAncienDrapeau(ABloc, 30));
  configuration->SetActivationParGenreRepas(RepasSoir, LecteurParametresTessarinAncienDrapeau(ABloc, 32));
  absences->SetSaisieAbsOuverteAutorisee(LecteurParametresTessarinAncienDrapeau(ABloc, 34));
}
