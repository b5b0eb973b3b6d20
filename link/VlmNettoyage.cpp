#include "link/VlmNettoyage.h"

#include <functional>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/ListeNetBases.h"
#include "datacore/NetBase.h"
#include "datacore/Progression.h"
#include "foundation/BaseCourante.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/Erreur.h"
#include "link/GestionnaireFichier.h"
#include "platform/Conversions.h"
#include "platform/ErreursClasses.h"
#include "platform/Exceptions.h"
#include "platform/Guid.h"
#include "shell/I_JournalEvenements.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Propriete.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_InformationBase.h"
#include "tables/communication/TableTrv_InternetEvenement.h"
#include "tables/communication/TableTrv_InternetInfosDiverses.h"
#include "tables/communication/TableTrv_InternetRelationActualitePublic.h"
#include "tables/communication/TableTrv_InternetRelationEvenementPublic.h"
#include "tables/communication/TableTrv_InternetRelationRepasAliment.h"
#include "tables/communication/TableTrv_InternetRepas.h"
#include "tables/communication/TableTrv_InternetReponseQuest.h"
#include "tables/communication/TableTrv_StatsPageInternet.h"
#include "tables/communication/TableTrv_StatsUtilisateurInternet.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/school-life/TableTrv_AbsenceInternat.h"
#include "tables/school-life/TableTrv_AbsenceRepas.h"
#include "tables/school-life/TableTrv_AbsenceRessource.h"
#include "tables/marks/TableTrv_Appreciation.h"
#include "tables/marks/TableTrv_AppreciationAnnuelle.h"
#include "tables/people/TableTrv_BasesProfesseurs.h"
#include "tables/lesson-book/TableTrv_CahierDeTexte.h"
#include "tables/timetable/TableTrv_Correspondance.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/school-life/TableTrv_Dispense.h"
#include "tables/school-life/TableTrv_Dossier.h"
#include "tables/marks/TableTrv_Evaluation.h"
#include "tables/timetable/TableTrv_JourFerie.h"
#include "tables/school-life/TableTrv_MotifAbsenceRessource.h"
#include "tables/internships/TableTrv_OffreDeStage.h"
#include "tables/forecast/TableTrv_OrientationEleve.h"
#include "tables/school-life/TableTrv_PassageInfirmerie.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationEleveService.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationEleve.h"
#include "tables/school-life/TableTrv_Retard.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/internships/TableTrv_SessionDeStage.h"
#include "tables/internships/TableTrv_Stage.h"

namespace VlmNettoyage {

namespace {

using T = TypeTableNettoyee;
using TableTrv_Service::EstServiceMatiere;

constexpr char16_t cTitreEchecs[] = u"Nettoyage de la base : échecs";

TDynArray<uint32_t> Numeros(const TXi* ATable) {
  TDynArray<uint32_t> numeros;
  ATable->GetNumerosArticles(numeros);
  return numeros;
}

// One run: the base, the operations, the wait screen and the failures met.
class TNettoyage {
 public:
  TNettoyage(TBaseXiVlm& ABase, TNetBase& ANetBase, IOperationsNettoyage& AOperations, IProgression* AAttente)
      : FBase(ABase), FNetBase(ANetBase), FOperations(AOperations), FAttente(AAttente) {}

  void Executer(const TypeOptionsNettoyage& AOptions);
  const IPtr<IResultat>& Erreurs() const { return FErreurs; }

 private:
  void Etape(const Chaine& ATexte) {
    FEtape = ATexte;
    if (FAttente != nullptr && !ATexte.empty()) FAttente->SetTexte(ATexte);
  }
  // One failure more under the run's result.
  void Echec(const Chaine& ADetail) {
    if (!FErreurs) FErreurs = NouvelleErreur(cTitreEchecs);
    FErreurs->AjouterResultat(NouvelleErreur(FEtape.empty() ? ADetail : FEtape + u" : " + ADetail));
  }
  void Verifier(bool ASucces, const Chaine& AOperation) {
    if (!ASucces) Echec(AOperation);
  }
  // Every article of ATable at this moment, in one array deletion.
  // An empty table makes no call.
  void SupprimerTout(const TXi* ATable, TypeTableNettoyee AGenre, const Chaine& ANom) {
    SupprimerTableau(Numeros(ATable), AGenre, ANom);
  }
  void SupprimerTableau(TOpenArray<uint32_t> ANumeros, TypeTableNettoyee AGenre, const Chaine& ANom) {
    if (ANumeros.Length() == 0) return;
    Verifier(FOperations.SupprimerTableau(AGenre, ANumeros), ANom + u".SupprimerTableau");
  }
  // The same one by one: a refused article does not stop the others.
  void SupprimerUnParUn(const TXi* ATable, TypeTableNettoyee AGenre, const Chaine& ANom) {
    for (uint32_t numero : Numeros(ATable))
      Verifier(FOperations.Supprimer(AGenre, numero), ANom + u".Supprimer " + IntToStr(numero));
  }
  // Runs a step that reaches no service (a direct change of the tables):
  // what it raises is gathered.
  void Directement(const std::function<void()>& AChangement) {
    try {
      AChangement();
    } catch (const Exception& e) {
      Echec(e.Message());
    }
  }

  void NouvelleIdentite();
  void ArchiverMoyennes();
  void ReinitialiserClasses();
  void Eleves(const TypeOptionsNettoyage& AOptions);
  void Services(const TypeOptionsNettoyage& AOptions);
  void Calendrier(const TypeOptionsNettoyage& AOptions);

  TBaseXiVlm& FBase;
  TNetBase& FNetBase;
  IOperationsNettoyage& FOperations;
  IProgression* FAttente;
  Chaine FEtape;
  IPtr<IResultat> FErreurs;
};

void TNettoyage::NouvelleIdentite() {
  Directement([&] {
    FNetBase.NouvelIdentifiant();
    uint8_t octets[16];
    GUIDVersOctets(NouveauGUID(), octets);
    FBase.ParametresPropriete()->SetIdentificateur((static_cast<uint32_t>(octets[0]) << 8 | octets[1]) % 65535);
  });
}

void TNettoyage::ArchiverMoyennes() {
  Etape(u"Archivage des moyennes");
  const IPtr<IConstructionHistorique> historique = GetExtensionTypee<IConstructionHistorique>();
  if (!historique) {
    Echec(u"aucune construction de l'historique des moyennes n'est enregistrée");
    return;
  }
  IPtr<IResultat> echecs;
  Directement([&] { echecs = historique->ConstruireHistorique(); });
  if (echecs && echecs->EstErreur()) Echec(echecs->GetMessage());
}

void TNettoyage::ReinitialiserClasses() {
  Etape(u"Réinitialisation des classes");
  TXiClasse& classes = *FBase.XiClasse();
  for (uint32_t numero : Numeros(&classes)) {
    // The table's built-in class refuses any change: it is left as it is.
    if (!classes.EstModifiable(numero)) continue;
    // Through the classes' service, so that the base that serves the copy
    // loses them too: each call takes the first one away, the second
    // moving up, so two calls clear both.
    for (int32_t passe = 0; passe < 2; ++passe) {
      TypeClasse classe;
      if (!classes.TryLireArticle(numero, classe) ||
          (classe.NumeroProfPrincipal == 0 && classe.NumeroProfPrincipal2 == 0))
        break;
      if (!FOperations.ModifierProfPrincipal(numero, 0)) {
        Echec(u"Classe.ModifierProfPrincipal " + IntToStr(numero));
        break;
      }
    }
  }
  TXiRelationPeriodeNotationClasse& relations = *FBase.XiRelationPeriodeNotationClasse();
  for (uint32_t numero : Numeros(&relations)) {
    Directement([&] {
      TypeRelationPeriodeNotationClasse relation;
      relations.LireArticle(numero, relation);
      if (relation.DateConseilSaisie == 0) return;
      relation.DateConseilSaisie = 0;
      if (!relations.Modifier(numero, relation)) Echec(u"TXiRelationPeriodeNotationClasse.Modifier " + IntToStr(numero));
    });
  }
}

void TNettoyage::Eleves(const TypeOptionsNettoyage& AOptions) {
  Etape(AOptions.SupprimerTousLesEleves ? u"Suppression des élèves"
                                        : u"Suppressions des relations avec les classes et les groupes");
  const TParametresAnnee& annee = *FBase.ParametresAnnee();
  const TDynArray<uint32_t> eleves = Numeros(FBase.XiEleve());
  if (eleves.Length() == 0) return;
  Verifier(FOperations.ChangerAnneeScolaireEleves(eleves, !AOptions.SupprimerTousLesEleves,
                                                  AOptions.SupprimerOptionsEleves, annee.GetPremiereDate(),
                                                  annee.GetDerniereDate()),
           u"Eleve.TtTableauSurChangementAnneeScolaire");
}

void TNettoyage::Services(const TypeOptionsNettoyage& AOptions) {
  TXiService& services = *FBase.XiService();
  if (AOptions.SupprimerTousLesServices) {
    Etape(u"Suppression des services");
    // A service that is its own parent takes its sub-services with it.
    for (uint32_t numero : Numeros(&services)) {
      if (!services.ArticleExiste(numero) || services.NumeroServicePere(numero) != numero) continue;
      Verifier(FOperations.Supprimer(T::Service, numero), u"Service.Supprimer " + IntToStr(numero));
    }
  } else if (AOptions.SupprimerTousLesSousServices) {
    Etape(u"Suppression des sous-services");
    for (uint32_t numero : Numeros(&services)) {
      TypeService service;
      if (!services.TryLireArticle(numero, service)) continue;
      if (EstServiceMatiere(service) || services.EstEnCoEnseignement(numero)) continue;
      Verifier(FOperations.Supprimer(T::Service, numero), u"Service.Supprimer " + IntToStr(numero));
    }
  }
}

void TNettoyage::Calendrier(const TypeOptionsNettoyage& AOptions) {
  Etape(Chaine());
  const int32_t rang = ListeNetBases::ListeNetBases()->RangNetBase(&FNetBase);
  Verifier(FOperations.AffecterPremiereDate(rang, AOptions.PremiereDate), u"ParametresTemps.AffecterPremiereDate");
  const TParametresAnnee& annee = *FBase.ParametresAnnee();
  FOperations.AffecterPeriodeExtraction(annee.GetPremiereDate(), annee.GetDerniereDate());

  TXiRelationPeriodeNotationClasse& relations = *FBase.XiRelationPeriodeNotationClasse();
  TXiPeriodeNotation& periodes = *FBase.XiPeriodeNotation();
  for (uint32_t numero : Numeros(&relations)) {
    TypeRelationPeriodeNotationClasse relation;
    if (!relations.TryLireArticle(numero, relation)) continue;
    TypePeriodeNotation periode;
    // A period that cannot be read counts as one with an empty label.
    const Chaine libelle = periodes.TryLireArticle(relation.NumeroPeriodeNotation, periode) ? periode.Libelle : Chaine();
    Verifier(FOperations.ModifierDateClotureVS(numero, FOperations.DateClotureVSDeLibelle(libelle)),
             u"RelationPeriodeNotationClasse.ModifierDateClotureVS " + IntToStr(numero));
  }
  for (uint32_t numero : Numeros(&relations)) {
    TypeRelationPeriodeNotationClasse relation;
    if (!relations.TryLireArticle(numero, relation)) continue;
    Verifier(FOperations.ModifierDateReleve(numero, periodes.DateDebutPeriode(relation.NumeroPeriodeNotation)),
             u"RelationPeriodeNotationClasse.ModifierDateReleve " + IntToStr(numero));
    Verifier(FOperations.ModifierDateBulletin(numero, periodes.DateFinPeriode(relation.NumeroPeriodeNotation)),
             u"RelationPeriodeNotationClasse.ModifierDateBulletin " + IntToStr(numero));
  }
}

void TNettoyage::Executer(const TypeOptionsNettoyage& AOptions) {
  TBaseXiVlm& b = FBase;
  NouvelleIdentite();
  if (AOptions.ArchiverMoyennes) ArchiverMoyennes();

  Etape(u"Déverrouillage des périodes");
  for (uint32_t numero : Numeros(b.XiRelationPeriodeNotationClasse())) {
    Verifier(FOperations.ModifierNoteCloture(numero, false),
             u"RelationPeriodeNotationClasse.ModifierNoteCloture " + IntToStr(numero));
    Verifier(FOperations.ModifierApprCloture(numero, false),
             u"RelationPeriodeNotationClasse.ModifierApprCloture " + IntToStr(numero));
  }
  Etape(u"Suppression des devoirs");
  SupprimerTout(b.XiDevoir(), T::Devoir, u"Devoir");
  Etape(u"Suppression des absences");
  SupprimerTout(b.XiAbsenceEleve(), T::AbsenceEleve, u"AbsenceEleve");
  Etape(u"Suppression des retards");
  SupprimerTout(b.XiRetard(), T::Retard, u"Retard");
  Etape(u"Suppression des dispenses");
  SupprimerTout(b.XiDispense(), T::Dispense, u"Dispense");
  Etape(u"Suppression des passages à l'infirmerie");
  SupprimerUnParUn(b.XiPassageInfirmerie(), T::PassageInfirmerie, u"PassageInfirmerie");
  Etape(u"Suppression des punitions");
  Verifier(FOperations.Vider(TypeServiceVide::Punition), u"Punition.SupprimerToutes");
  Etape(u"Suppression des sanctions");
  Verifier(FOperations.Vider(TypeServiceVide::Sanction), u"Sanction.SupprimerToutes");
  Etape(u"Suppression des dossiers");
  SupprimerTout(b.XiDossier(), T::Dossier, u"Dossier");
  ReinitialiserClasses();
  Etape(u"Suppression des correspondances");
  Verifier(FOperations.Vider(TypeServiceVide::Communication), u"Communication.SupprimerToutes");
  Etape(u"Suppression des courriers envoyés");
  Verifier(FOperations.Vider(TypeServiceVide::LettreEnvoyee), u"LettreEnvoyee.SupprimerToutes");
  Etape(u"Suppression des SMS");
  Verifier(FOperations.Vider(TypeServiceVide::SMSEnvoye), u"SMSEnvoye.SupprimerTous");
  Etape(u"Suppression des cahiers de textes");
  SupprimerTout(b.XiCahierDeTexte(), T::CahierDeTexte, u"CahierDeTexte");

  Etape(u"Suppression des absences professeurs");
  SupprimerTout(b.XiAbsenceRessource(), T::AbsenceRessource, u"AbsenceRessource");
  {
    // The predefined reasons stay.
    TXiMotifAbsenceRessource& motifs = *b.XiMotifAbsenceRessource();
    std::vector<uint32_t> motifsUtilisateur;
    for (uint32_t numero : Numeros(&motifs)) {
      TypeMotifAbsenceRessource motif;
      if (motifs.TryLireArticle(numero, motif) && motif.OrigineCreation == OCMAR_Utilisateur)
        motifsUtilisateur.push_back(numero);
    }
    SupprimerTableau(motifsUtilisateur, T::MotifAbsenceRessource, u"MotifAbsenceRessource");
  }

  Etape(u"Suppression des stages");
  SupprimerTout(b.XiStage(), T::Stage, u"Stage");
  SupprimerTout(b.XiOffreDeStage(), T::OffreDeStage, u"OffreDeStage");
  SupprimerTout(b.XiSessionDeStage(), T::SessionDeStage, u"SessionDeStage");
  Etape(u"Suppression des compétences");
  SupprimerTout(b.XiRelationElevePilierDeCompetence(), T::RelationElevePilierDeCompetence,
                u"RelationElevePilierDeCompetence");
  SupprimerTout(b.XiEvaluation(), T::Evaluation, u"Evaluation");
  Etape(u"Suppression des orientations des élèves");
  SupprimerUnParUn(b.XiOrientationEleve(), T::OrientationEleve, u"OrientationEleve");
  Eleves(AOptions);
  Etape(u"Suppression des appréciations");
  SupprimerTout(b.XiAppreciation(), T::Appreciation, u"Appreciation");
  SupprimerUnParUn(b.XiRelationPeriodeNotationEleve(), T::RelationPeriodeNotationEleve,
                   u"RelationPeriodeNotationEleve");
  Etape(u"Suppression des appréciations annuelles");
  SupprimerUnParUn(b.XiAppreciationAnnuelle(), T::AppreciationAnnuelle, u"AppreciationAnnuelle");
  Etape(u"Suppressions des informations des bases professeurs");
  SupprimerTout(b.XiBasesProfesseurs(), T::BasesProfesseurs, u"BasesProfesseurs");

  Etape(u"Suppression des cours");
  SupprimerTout(b.XiCours(), T::Cours, u"Cours");
  for (uint32_t numero : Numeros(b.XiService()))
    Verifier(FOperations.ModifierVolumeHoraire(numero, 0), u"Service.ModifierVolumeHoraire " + IntToStr(numero));
  Etape(u"Suppression des jours fériés");
  SupprimerUnParUn(b.XiJourFerie(), T::JourFerie, u"JourFerie");
  Etape(u"Suppression des bonus");
  SupprimerTout(b.XiRelationEleveService(), T::RelationEleveService, u"RelationEleveService");
  Etape(u"Suppression des correspondances");
  SupprimerTout(b.XiCorrespondance(), T::Correspondance, u"Correspondance");
  SupprimerUnParUn(b.XiInformationBase(), T::InformationBase, u"InformationBase");
  SupprimerTout(b.XiAbsenceInternat(), T::AbsenceInternat, u"AbsenceInternat");
  SupprimerUnParUn(b.XiAbsenceRepas(), T::AbsenceRepas, u"AbsenceRepas");
  Services(AOptions);

  Etape(u"Suppression des images des catégories des actualités");
  SupprimerUnParUn(b.XiInternetInfosDiverses(), T::InternetInfosDiverses, u"InternetInfosDiverses");
  SupprimerTout(b.XiInternetReponseQuest(), T::InternetReponseQuest, u"InternetReponseQuest");
  SupprimerTout(b.XiInternetRelationActualitePublic(), T::InternetRelationActualitePublic,
                u"InternetRelationActualitePublic");
  SupprimerUnParUn(b.XiStatsUtilisateurInternet(), T::StatsUtilisateurInternet, u"StatsUtilisateurInternet");
  SupprimerUnParUn(b.XiStatsPageInternet(), T::StatsPageInternet, u"StatsPageInternet");
  SupprimerUnParUn(b.XiInternetRepas(), T::InternetRepas, u"InternetRepas");
  SupprimerUnParUn(b.XiInternetRelationRepasAliment(), T::InternetRelationRepasAliment,
                   u"InternetRelationRepasAliment");
  SupprimerTout(b.XiInternetEvenement(), T::InternetEvenement, u"InternetEvenement");
  SupprimerTout(b.XiInternetRelationEvenementPublic(), T::InternetRelationEvenementPublic,
                u"InternetRelationEvenementPublic");

  Calendrier(AOptions);
}

void Journaliser(const IPtr<IResultat>& AErreurs) {
  if (!AErreurs) return;
  IPtr<IJournauxEvenements> journaux = GetJournauxEvenements();
  if (!journaux) return;
  Chaine texte;
  for (const IPtr<IResultat>& echec : AErreurs->GetResultats())
    texte += (texte.empty() ? Chaine() : Chaine(u"\r\n")) + echec->GetMessage();
  journaux->AjouterEvenement(u"GestionFichier", u"Avertissement", cTitreEchecs, texte, 1);
}

}  // namespace

TypeOptionsNettoyage& Options() {
  static TypeOptionsNettoyage options;
  return options;
}

namespace {
TDemandeOptions GDemandeOptions = nullptr;
}  // namespace

void InstallerDemandeOptions(TDemandeOptions ADemande) { GDemandeOptions = ADemande; }
TDemandeOptions DemandeOptions() { return GDemandeOptions; }

IPtr<IResultat> NettoyerBase(TNetBase* ANetBase, IIHMGestionFichier* AIHM) {
  auto* base = ANetBase != nullptr ? dynamic_cast<TBaseXiVlm*>(ANetBase->GetBaseXi()) : nullptr;
  if (base == nullptr) throw EInvalidCast(u"Transtypage de classe incorrect");
  const IPtr<IOperationsNettoyage> operations = GetExtensionTypee<IOperationsNettoyage>();
  if (!operations) throw Exception(u"Nettoyage de la base : aucune opération de nettoyage n'est enregistrée");

  TypeOptionsNettoyage options = Options();
  if (options.SupprimerTousLesEleves) options.SupprimerOptionsEleves = true;
  if (options.SupprimerTousLesServices) options.SupprimerTousLesSousServices = true;

  IPtr<IIHMGestionFichier> ihm(AIHM);
  if (!ihm) ihm = IHMGestionFichier::ParDefaut();
  const IPtr<IProgression> attente = ihm->CreerProgression(cTexteAttente, cStyleAttente);
  // The client operations work on the current base: the cleaned one for the
  // run.
  Stockage::TGardeBaseCourante garde(ListeNetBases::ListeNetBases()->RangNetBase(ANetBase));
  TNettoyage nettoyage(*base, *ANetBase, *operations, attente.get());
  if (attente) attente->Afficher();
  try {
    nettoyage.Executer(options);
  } catch (...) {
    if (attente) attente->Masquer();
    Journaliser(nettoyage.Erreurs());
    throw;
  }
  if (attente) attente->Masquer();
  Journaliser(nettoyage.Erreurs());
  return nettoyage.Erreurs();
}

}  // namespace VlmNettoyage
