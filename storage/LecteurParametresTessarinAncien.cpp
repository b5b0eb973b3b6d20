#include "storage/LecteurParametresTessarinAncien.h"

#include <initializer_list>
#include <memory>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/NetBase.h"
#include "datacore/RessourcesDatacore.h"
#include "foundation/ChaineCourte.h"
#include "foundation/Duree.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionNet.h"
#include "foundation/InformationApplication.h"
#include "foundation/LectureNonAlignee.h"
#include "foundation/MotDePasseCrypte.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "platform/Format.h"
#include "storage/I_NetBaseTessarin.h"
#include "storage/NetBaseClientServeurVLM.h"
#include "storage/NetBaseTrv.h"
#include "storage/NetDonneeParametresBaseTrv.h"
#include "storage/NetParametresTrv_Annee.h"
#include "storage/NetParametresTrv_Brevet.h"
#include "storage/NetParametresTrv_Configuration.h"
#include "storage/NetParametresTrv_Identite.h"
#include "storage/NetParametresTrv_Impression.h"
#include "storage/NetParametresTrv_InfosEtablissementVLMAvantTarvik.h"
#include "storage/NetParametresTrv_Monoposte.h"
#include "storage/NetParametresTrv_Propriete.h"
#include "storage/NetParametresTrv_QELAvantTarvik.h"
#include "storage/NetParametresTrv_Tessarin.h"
#include "storage/RessourcesStockage.h"
#include "storage/TraitementsExternesBase.h"
#include "tables/reference/NomsGroupesParametres.h"
#include "tables/reference/ParametresTrv_AbsenceEleve.h"
#include "tables/reference/ParametresTrv_Annee.h"
#include "tables/reference/ParametresTrv_Brevet.h"
#include "tables/reference/ParametresTrv_Configuration.h"
#include "tables/reference/ParametresTrv_ExportNotanet.h"
#include "tables/reference/ParametresTrv_Grille.h"
#include "tables/reference/ParametresTrv_Impression.h"
#include "tables/reference/ParametresTrv_Monoposte.h"
#include "tables/reference/ParametresTrv_Notation.h"
#include "tables/reference/ParametresTrv_Propriete.h"
#include "tables/reference/ParametresTrv_Tessarin.h"
#include "tables/reference/TableTrv_RegimeEleve.h"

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

[[noreturn]] void LecteurParametresTessarinAncienGroupeManquant() {
  throw EExceptionLectureFichier(IPtr<IResultat>(new TErreur(LoadResString(rsNomParametresBaseIncorrect))));
}

// The group of ATag of the base, of its own class.
template <class T>
T* LecteurParametresTessarinAncienGroupe(TNetBaseTrv* ABase, const char16_t* ATag) {
  TNetDonneeParametresBaseTrv* donnee = ABase->GetNetParametres();
  T* groupe = donnee != nullptr ? dynamic_cast<T*>(donnee->GetDictionnaire()->GetParametre(ATag)) : nullptr;
  if (groupe == nullptr) LecteurParametresTessarinAncienGroupeManquant();
  return groupe;
}

bool LecteurParametresTessarinAncienAvant(const TypeVersion& AVersion, std::initializer_list<uint8_t> ANumeros) {
  return Type_ProduitMorvaneKelsa::VersionInferieure(AVersion, Type_ProduitMorvaneKelsa::CreerVersion(ANumeros));
}

void LecteurParametresTessarinAncienSauter(IFormatter* AFormatter, int32_t AOctets) {
  std::vector<uint8_t> octets(static_cast<size_t>(AOctets));
  TNetParametresBaseTarvik::LireR(AFormatter, octets.data(), AOctets);
}

// A password of the single-user block: a 16-byte field of one byte per
// character below 11, the stored 28 bytes from 11.
void LecteurParametresTessarinAncienMotDePasse(IFormatter* AFormatter, bool AAvant11, TParametresMonoposte* ABloc,
                                               int32_t AGenre) {
  TypeMotDePasseCrypte motDePasse;
  if (AAvant11) {
    uint8_t ancien[16];
    TNetParametresBaseTarvik::LireR(AFormatter, ancien, sizeof ancien);
    motDePasse.DepuisAncienFormat(TOpenArray<uint8_t>(ancien, static_cast<int32_t>(sizeof ancien)), false);
  } else {
    TNetParametresBaseTarvik::LireR(AFormatter, motDePasse.FValeurCryptee, sizeof(motDePasse.FValeurCryptee));
  }
  ABloc->SetMotDePasse(motDePasse, AGenre);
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
  LecteurParametresTessarinAncienSauter(f, 2);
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
  TParametresAnnee* annee = Xi->ParametresAnnee();
  if (!LecteurParametresTessarinAncienAvant(Version, {9, 0, 0, 0})) LecteurParametresTessarinAncienSauter(f, 4);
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
  const TDateTime premiereDate = TNetParametresBaseTarvik::LireD(f);
  const TDateTime derniereDate = TNetParametresBaseTarvik::LireD(f);
  annee->SetPremiereEtDerniereDate(premiereDate, derniereDate, false);
  annee->SetDateNotationDebut(TNetParametresBaseTarvik::LireD(f));
  annee->SetDateNotationFin(TNetParametresBaseTarvik::LireD(f));

  auto* groupeAnnee = LecteurParametresTessarinAncienGroupe<TNetParametresAnnee>(Base, cNomGroupeParametresAnnee);
  groupeAnnee->LireAncienDatesPeriodes(f);
  groupeAnnee->LireAnciennesDemiJourneesTravaillees(f);
  LecteurParametresTessarinAncienSauter(f, avant11 ? 256 : 512);
  {
    // The establishment information becomes an establishment; the
    // converter the group registers stays with the base's converters.
    const std::unique_ptr<TNetParametresInfosEtablissementVLMAvantTarvik> groupe(
        new TNetParametresInfosEtablissementVLMAvantTarvik(Base));
    groupe->LireAncienFormat(f);
  }
  // The period choices of marking kinds 0 to 4 belong to the program's
  // per-base display settings, which this program does not keep.
  LecteurParametresTessarinAncienSauter(f, 20);
  groupeAnnee->LireAnciensJoursOuverts(f);
  groupeAnnee->AppliquerAnciensJours();
  {
    const std::unique_ptr<TNetParametresQELAvantTarvik> groupe(new TNetParametresQELAvantTarvik(Base));
    groupe->LireGrille(f);
  }
  LecteurParametresTessarinAncienGroupe<TNetParametresBase>(Base, cNomGroupeParametresLibelle)->Lire(f);
  auto* groupeIdentite =
      LecteurParametresTessarinAncienGroupe<TNetParametresIdentite>(Base, cNomGroupeParametresIdentite);
  groupeIdentite->LireAncienneIdentite(f);
  auto* groupeMonoposte =
      LecteurParametresTessarinAncienGroupe<TNetParametresMonoposte>(Base, cNomGroupeParametresMonoposte);
  for (int32_t mode = 0; mode < 2; ++mode) {
    LecteurParametresTessarinAncienMotDePasse(f, avant11, Xi->ParametresMonoposte(), mode + 1);
    groupeMonoposte->LireAncienOptionsMode(f, mode);
  }
  groupeAnnee->LireAncienAnneeScolaire(f);
  LecteurParametresTessarinAncienGroupe<TNetParametresPropriete>(Base, cNomGroupeParametresPropriete)
      ->LireAncienEnregistrementOp2(f);
  if (avant11) LecteurParametresTessarinAncienSauter(f, 2);
  // The period choices of marking kinds 5 to 8, as those of 0 to 4.
  LecteurParametresTessarinAncienSauter(f, 16);
  auto* groupeConfiguration =
      LecteurParametresTessarinAncienGroupe<TNetParametresConfiguration>(Base, cNomGroupeParametresConfiguration);
  auto* groupeImpression =
      LecteurParametresTessarinAncienGroupe<TNetParametresImpression>(Base, cNomGroupeParametresImpression);
  groupeConfiguration->LireAncienneSuspension(f);
  groupeImpression->LireOptionsReleve(f);
  groupeImpression->LireOptionsBulletin(f);
  groupeConfiguration->LireAncienServiceParDefaut(f);
  if (avant11) {
    propriete->SetDateDerniereMAJSMS(TNetParametresBaseTarvik::LireD(f));
    propriete->SetDateDerniereModification(TNetParametresBaseTarvik::LireD(f));
  }
  TParametresTessarin* carnet = Xi->ParametresTessarin();
  const TDateTime dateCarnet = TNetParametresBaseTarvik::LireD(f);
  if (carnet != nullptr) carnet->SetDateImport(dateCarnet);
  TypeModelesMotifInconnu modeles;
  modeles.LettreTypeAbsenceDeMotifInconnu = TNetParametresBaseTarvik::LireC(f);
  modeles.LettreTypeRetardDeMotifInconnu = TNetParametresBaseTarvik::LireC(f);
  modeles.SMSTypeAbsenceDeMotifInconnu = TNetParametresBaseTarvik::LireC(f);
  modeles.SMSTypeRetardDeMotifInconnu = TNetParametresBaseTarvik::LireC(f);
  Xi->ParametresAbsenceEleve()->SetModelesMotifInconnu(modeles);
  if (avant11) LecteurParametresTessarinAncienSauter(f, 7);
  Xi->ParametresAbsenceEleve()->SetDureeRetardDefaut(TNetParametresBaseTarvik::LireC(f));
  LecteurParametresTessarinAncienGroupe<TNetParametresBrevet>(Base, cNomGroupeParametresBrevet)->LireSeuils(f);

  // The count header: the base's slot, cleared, then read.
  const size_t numero = Base->GetNumeroBase();
  if (Table->size() <= numero) Table->resize(numero + 1);
  TypeEnteteComptesTessarin& comptes = (*Table)[numero];
  comptes.fill(0);
  TNetParametresBaseTarvik::LireR(f, comptes.data(), cTailleEnteteComptesTessarin);

  const IPtr<INetBaseTessarin> lien = Supports<INetBaseTessarin>(static_cast<IInfosNetBase*>(Base));
  TNetParametresTessarin* groupeCarnet = lien ? lien->GetNetParametres() : nullptr;
  if (groupeCarnet == nullptr) LecteurParametresTessarinAncienGroupeManquant();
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
  if (base == nullptr || base->GetBaseXiTrv() == nullptr) LecteurParametresTessarinAncienGroupeManquant();
  TTeteCarnetAncien tete{AFormatter, base, base->GetBaseXiTrv(), &ATable, TypeVersion()};
  try {
    tete.LireJusquAuGroupeCarnet();
  } catch (const EReadError&) {
    // Going on would leave the base half set: the read is abandoned.
    LecteurParametresTessarinAncienRefuser(TypeCauseAbandonLecture::ErreurInconnue, LoadResString(rsStockageCarnetAltere));
  }
  try {
    LecteurParametresTessarinAncienGroupe<TNetParametresIdentite>(base, cNomGroupeParametresIdentite)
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
    LecteurParametresTessarinAncienRefuser(
        TypeCauseAbandonLecture::VersionTropAncienne,
        Format(LoadResString(rsStockageCarnetVersionTropAncienne), {TNetBaseClientServeurVLM::AdresseSiteTelechargement()}));
  // The fourth number is not part of the test for a newer file.
  return Type_ProduitMorvaneKelsa::CreerVersion({AEntete[0], AEntete[2], AEntete[4], AEntete[6]});
}

void TLecteurParametresTessarinAncien::AppliquerEntete(TBaseXiTrv* ABaseXi, const uint8_t* AEntete, bool AAvecGrille) {
  const uint8_t* e = AEntete;
  TParametresNotation* notation = ABaseXi->ParametresNotation();
  TParametresConfiguration* configuration = ABaseXi->ParametresConfiguration();
  TParametresAbsenceEleve* absences = ABaseXi->ParametresAbsenceEleve();
  TParametresGrille* grille = ABaseXi->ParametresGrille();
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
  absences->SetReglementAbsenceAuto(LecteurParametresTessarinAncienDrapeau(e, 44));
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
