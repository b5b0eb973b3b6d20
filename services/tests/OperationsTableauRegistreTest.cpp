// Every array operation of the local registry, found from the descriptions
// of the interfaces it registers (a method that takes a
// TypeOptionOperationTableau), called on a generated school under each of
// the three options with two rows of its array's table, the elements of its
// loop scripted: the first goes through, the second fails. What comes back
// (raised or returned, its successes, its failed element) is checked
// against what the operation must count: each element done, or none for
// the operations named below; a few answer otherwise, each said below. The
// elements' own work is each service's tests' business; here it is the
// scenario, so that no operation needs rows its work would refuse. The
// operations that do not run the array loop are called as they are, the
// second element a number of no row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/I_BaseTrans.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/NetBase.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/InfosChamps.h"
#include "foundation/ResultatOperationTableau.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/DescriptionService.h"
#include "services/interfaces/TypesServices.h"
#include "services/registry/ProxiesServicesLocaux.h"
#include "services/tests/BaseGenereeEssai.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/administrative-import/TableTrv_EleveGEP.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/administrative-import/TableTrv_RelationEleveGEPResponsableGEP.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/administrative-import/TableTrv_ResponsableGEP.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/timetable/TableTrv_Disponibilite.h"
#include "tables/marks/TableTrv_RelationDevoirService.h"
#include "tables/marks/TableTrv_Service.h"
#include "tools/GenerateurBaseScolaire/GenerateurBaseScolaire.h"

namespace OperationsTableauRegistreTest {

// One argument of a call: raw storage holding a live value of its type.
class TValeur {
 public:
  explicit TValeur(const TTypeInfo& AType) : FType(AType), FOctets(AType.Taille / sizeof(std::max_align_t) + 1) {
    InitialiserValeur(Adresse(), FType);
  }
  ~TValeur() { FinaliserValeur(Adresse(), FType); }
  TValeur(const TValeur&) = delete;
  TValeur& operator=(const TValeur&) = delete;
  void* Adresse() { return FOctets.data(); }

 private:
  const TTypeInfo& FType;
  std::vector<std::max_align_t> FOctets;
};

// The table a translation names for a parameter path; nil when none.
TXiClientServeur_* TableTraduite(TBaseXiVlm& ABase, const TDescriptionMethode& AMethode, const Chaine& AChemin) {
  for (int32_t t = 0; t < AMethode.NombreTraductions; ++t) {
    const TDescriptionTraduction& traduction = AMethode.Traductions[t];
    if (Chaine(traduction.Chemin) != AChemin || traduction.Genre == GenreTraduction::Article) continue;
    if (traduction.NombreTables < 1 || traduction.Tables[0] == nullptr) return nullptr;
    return ABase.GetTable(traduction.Tables[0]());
  }
  return nullptr;
}

std::vector<uint32_t> Lignes(TXiClientServeur_* ATable) {
  if (ATable == nullptr) return {};
  TDynArray<uint32_t> numeros;
  ATable->GetNumerosArticles(numeros);
  return {numeros.begin(), numeros.end()};
}

// A row of the table's defaults made straight in the table (no reference
// check), with an ident of its own: rows only listed, never worked on.
// When the table's unique keys refuse it, its texts, then its whole
// numbers one after the other, are marked as its own until one is taken.
void AjouterLigneBrute(TXiClientServeur_& ATable) {
  const TTypeInfo& type = *ATable.ClasseArticle()->TypeInfo;
  TValeur record(type);
  ATable.InitialiserArticle(record.Adresse());
  ATable.EcrireIdent(record.Adresse(), ATable.NouvelIdent());
  if (ATable.TXiCourant::Creer(record.Adresse()) != 0) return;
  auto* octets = static_cast<uint8_t*>(record.Adresse());
  // A mark of its own, also in a table without idents.
  static uint32_t GMarques = 0;
  const uint32_t marque = 100000 + ++GMarques;
  for (int32_t c = 0; c < type.NombreChamps; ++c) {
    const TChampTypeInfo& champ = type.Champs[c];
    if (champ.Type != nullptr && champ.Type->Kind == tkUString)
      *reinterpret_cast<Chaine*>(octets + champ.Offset) += u" " + IntToStr(static_cast<int64_t>(marque));
  }
  if (ATable.TXiCourant::Creer(record.Adresse()) != 0) return;
  for (int32_t c = 0; c < type.NombreChamps; ++c) {
    const TChampTypeInfo& champ = type.Champs[c];
    if (champ.Type == nullptr || champ.Type->Kind != tkInteger || champ.Type->Taille != 4 ||
        champ.Offset == (ATable.ChampIdent() ? ATable.ChampIdent()->Offset() : -1))
      continue;
    *reinterpret_cast<uint32_t*>(octets + champ.Offset) += marque;
    if (ATable.TXiCourant::Creer(record.Adresse()) != 0) return;
  }
}

// ATable, when there is one, holds AVoulues rows at least.
void Completer(TXiClientServeur_* ATable, size_t AVoulues) {
  for (int32_t essai = 0; ATable != nullptr && essai < 2 && Lignes(ATable).size() < AVoulues; ++essai)
    AjouterLigneBrute(*ATable);
}

// The table of the service's own rows: the one its array deletion names
// (any array of numbers when it has none).
TXiClientServeur_* TableDuService(TBaseXiVlm& ABase, const TDescriptionService& ADescription) {
  TXiClientServeur_* table = nullptr;
  for (int32_t m = 0; m < ADescription.NombreMethodes; ++m) {
    const TDescriptionMethode& methode = ADescription.Methodes[m];
    for (int32_t p = 0; p < methode.NombreParametres; ++p) {
      if (!methode.Parametres[p].TableauOuvert) continue;
      TXiClientServeur_* trouvee = TableTraduite(ABase, methode, Chaine(methode.Parametres[p].Nom) + u".Elements");
      if (trouvee == nullptr) continue;
      if (Chaine(methode.Nom).starts_with(u"Supprimer")) return trouvee;
      if (table == nullptr) table = trouvee;
    }
  }
  return table;
}

// Every table that the method's arrays name holds two rows at least, and
// every table of its other numbers one; a method without array works on
// the service's own table, which holds two rows.
void CompleterTables(TBaseXiVlm& ABase, const TDescriptionService& ADescription, const TDescriptionMethode& AMethode) {
  bool tableau = false;
  for (int32_t p = 0; p < AMethode.NombreParametres; ++p) {
    const TDescriptionParametre& parametre = AMethode.Parametres[p];
    tableau = tableau || parametre.TableauOuvert;
    const Chaine chemin = parametre.TableauOuvert ? Chaine(parametre.Nom) + u".Elements" : Chaine(parametre.Nom);
    Completer(TableTraduite(ABase, AMethode, chemin), parametre.TableauOuvert ? 2 : 1);
  }
  if (!tableau) Completer(TableDuService(ABase, ADescription), 2);
}

// What one call gave back.
struct TIssue {
  // "leve", "rendu", "nil" or "autre: <message>".
  std::string Forme;
  int32_t Reussites = -1;
  std::vector<uint32_t> Echecs;
  // The elements that went through the array loop, and the one that failed.
  int32_t Elements = 0;
  uint32_t Second = 0;
};

// "leve(1,[second])": raised, one success, the failing element in error.
std::string Texte(const TIssue& AIssue) {
  std::string texte = AIssue.Forme;
  if (AIssue.Reussites >= 0) {
    texte += "(" + std::to_string(AIssue.Reussites) + ",[";
    for (size_t i = 0; i < AIssue.Echecs.size(); ++i)
      texte += (i ? "," : "") +
               (AIssue.Echecs[i] == AIssue.Second ? std::string("second") : std::to_string(AIssue.Echecs[i]));
    texte += "])";
  }
  return texte;
}

void LirePartiel(const IPtr<IResultat>& AResultat, TIssue& AIssue) {
  const IPtr<IResultatOperationTableau> partiel = Supports<IResultatOperationTableau>(AResultat.get());
  if (!partiel) return;
  AIssue.Reussites = partiel->NombreReussites();
  const TDynArray<uint32_t> echecs = partiel->NumerosEnErreur();
  AIssue.Echecs.assign(echecs.begin(), echecs.end());
}

// A number that designates no row of any table here.
constexpr uint32_t cNumeroAbsent = 0x3FFFFFF0;

// What an operation needs beyond two rows of its array's table: rows of
// its own (ALignes, in the call's transaction), a value of one of its
// parameters (AValeur: name, address), or an array whose second element is
// a number of no row, the operation run as it is (AReel: the operations
// that do not run the array loop, which the scenario cannot reach).
struct TPreparation {
  std::function<void(TBaseXiVlm&)> Lignes;
  std::function<void(const Chaine&, void*)> Valeur;
  bool Reel = false;
};

// One call of the method of rank ASlot on AImplementation with AOption.
TIssue Appeler(TBaseXiVlm& ABase, const TDescriptionService& ADescription, int32_t ASlot, IInterface* AImplementation,
               TypeOptionOperationTableau AOption, const TPreparation& APreparation) {
  const TDescriptionMethode& methode = ADescription.Methodes[ASlot];
  // The rows made for the call go with its transaction.
  IPtr<ITransactionBase> transaction;
  ABase.DebuterTransaction(false, transaction);
  CompleterTables(ABase, ADescription, methode);
  if (APreparation.Lignes) APreparation.Lignes(ABase);
  std::vector<std::unique_ptr<TValeur>> valeurs;
  std::vector<std::vector<uint32_t>> tableaux;
  std::vector<std::unique_ptr<TypeTableauOuvert>> ouverts;
  std::vector<void*> arguments;
  std::unique_ptr<TValeur> resultat;
  if (methode.Resultat != nullptr) {
    resultat = std::make_unique<TValeur>(*methode.Resultat);
    arguments.push_back(resultat->Adresse());
  }
  tableaux.reserve(methode.NombreParametres);
  for (int32_t p = 0; p < methode.NombreParametres; ++p) {
    const TDescriptionParametre& parametre = methode.Parametres[p];
    const Chaine nom = parametre.Nom;
    if (parametre.TableauOuvert) {
      auto ouvert = std::make_unique<TypeTableauOuvert>();
      ouvert->TailleMoinsUn = -1;
      if (parametre.Type == &TypeInfo_Cardinal) {
        // Two rows of its table; numbers of no row for an array of another
        // store (the loop takes them as they are).
        std::vector<uint32_t> lignes = Lignes(TableTraduite(ABase, methode, nom + u".Elements"));
        if (lignes.size() > 2) lignes.resize(2);
        for (uint32_t fictif = 1; lignes.size() < 2; ++fictif)
          if (std::find(lignes.begin(), lignes.end(), fictif) == lignes.end()) lignes.push_back(fictif);
        if (APreparation.Reel) lignes[1] = cNumeroAbsent;
        tableaux.push_back(lignes);
        ouvert->PtrValeurs = tableaux.back().data();
        ouvert->TailleMoinsUn = static_cast<int32_t>(lignes.size()) - 1;
      }
      arguments.push_back(ouvert.get());
      ouverts.push_back(std::move(ouvert));
      continue;
    }
    auto valeur = std::make_unique<TValeur>(*parametre.Type);
    if (parametre.Type == &TypeInfo_TypeOptionOperationTableau) {
      *static_cast<TypeOptionOperationTableau*>(valeur->Adresse()) = AOption;
    } else if (parametre.Type == &TypeInfo_Cardinal) {
      const std::vector<uint32_t> lignes = Lignes(TableTraduite(ABase, methode, nom));
      if (!lignes.empty()) *static_cast<uint32_t*>(valeur->Adresse()) = lignes.front();
    }
    if (APreparation.Valeur) APreparation.Valeur(nom, valeur->Adresse());
    arguments.push_back(valeur->Adresse());
    valeurs.push_back(std::move(valeur));
  }

  TIssue issue;
  std::vector<uint32_t> vus;
  // The second distinct element fails, every other goes through.
  const TScenarioElementsTableau scenario = [&](uint32_t ANumero) -> IPtr<IResultat> {
    ++issue.Elements;
    if (std::find(vus.begin(), vus.end(), ANumero) == vus.end()) vus.push_back(ANumero);
    if (vus.size() >= 2 && ANumero == vus[1]) throw EResultat(IPtr<IResultat>(new TErreur(u"Élément refusé")));
    return nullptr;
  };
  if (!APreparation.Reel) FixerScenarioElementsTableau(&scenario);
  try {
    ADescription.Dispatcher(AImplementation, ASlot, arguments.data());
    const IPtr<IResultat> rendu = resultat ? *static_cast<IPtr<IResultat>*>(resultat->Adresse()) : IPtr<IResultat>();
    issue.Forme = rendu ? "rendu" : "nil";
    LirePartiel(rendu, issue);
  } catch (EResultat& e) {
    issue.Forme = "leve";
    LirePartiel(e.GetResultat(), issue);
  } catch (Exception& e) {
    issue.Forme = "autre: " + VersUtf8(e.Message());
  }
  FixerScenarioElementsTableau(nullptr);
  transaction->Annuler();
  issue.Second = vus.size() >= 2 ? vus[1] : APreparation.Reel ? cNumeroAbsent : 0;
  return issue;
}

// The array operations that count no element done: their partial result
// shows no success, whatever went through (and so reads as a cancellation
// when its only failures are cancellations). Every other one counts each
// element done.
const std::map<std::string, std::set<std::string>> kSansCompte = {
    {"IServiceAbsenceRessource", {"SupprimerTableau", "SupprimerToutes", "TraiterSuppressionTableau", "TrouerTableau"}},
    {"IServiceAnnulationCoursDirect", {"ModifierDomaineTableau", "SupprimerTableau"}},
    {"IServiceClasse",
     {"AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau", "ModifierCalendrierTableau",
      "ModifierCouleurTableau", "ModifierEffectifTableau", "ModifierEtablissementTableau",
      "ModifierHeuresEcourteesApresMidiTableau", "ModifierHeuresEcourteesMatinTableau", "ModifierInfosTableau",
      "ModifierJoursConcernesDemiPensionTableau", "ModifierJoursEcourtesApresMidiTableau",
      "ModifierJoursEcourtesMatinTableau", "ModifierMaxApresMidisTravaillesTableau",
      "ModifierMaxHeuresApresMidiTableau", "ModifierMaxHeuresMatinTableau", "ModifierMaxHeuresParJourTableau",
      "ModifierMaxMatinsTravaillesTableau", "ModifierProfPrincipal2Tableau", "ModifierProfPrincipalTableau",
      "ModifierTravailEnDemiJourneeTableau"}},
    {"IServiceConseilDeClasse",
     {"NouveauxParClasseTableau", "RendreObligatoireEnLAjoutantSiNecessaireProfesseurDansTableau", "SupprimerTableau",
      "SupprimerTous", "TraiterTableauSurChangementAnneeScolaire", "TraiterTableauSurModificationPlageDates"}},
    {"IServiceContrainteMatiereClasse", {"SupprimerTableau", "SupprimerToutes"}},
    {"IServiceConvocationConseil", {"ModifierRessourceConvoqueeTableau", "SupprimerTableau"}},
    {"IServiceCoursConseilDeClasse", {"DepositionnerTableau"}},
    {"IServiceCoursGenantSession",
     {"ChangerPrioriteDuTableauDeSession", "ModifierPrioriteTableau", "SupprimerTableau"}},
    {"IServiceCoursPrevisionnel", {"ModifierNiveauTableau", "SupprimerTableau"}},
    {"IServiceDisponibilite", {"CopierArticle", "ModifierPlacesTableau", "SupprimerTableau"}},
    {"IServiceDisponibiliteRencontre", {"SupprimerTableau"}},
    {"IServiceEleve",
     {"ChangerStatutDelegueTableau", "DetacherDeSonResponsableLegalTableau", "ModifierAccepteCourrierTableau",
      "ModifierDateDebutScolariteActiveTableau", "ModifierDateDebutScolaritePrecedenteTableau",
      "ModifierDateFinScolariteActiveTableau", "ModifierDateFinScolaritePrecedenteTableau", "ModifierEleveGEPTableau",
      "ModifierEstDelegueTableau", "ModifierNomDivisionGEPTableau", "ModifierPaysNationaliteTableau",
      "ModifierRegimeSortieTableau", "ModifierRencontresSepareesDesResponsablesTableau", "SupprimerTableau",
      "SupprimerTous", "TtTableauSurChangementAnneeScolaire"}},
    {"IServiceFamille", {"SupprimerTableau"}},
    {"IServiceHoraireSession", {"SupprimerTableau"}},
    {"IServiceIndisponibiliteConseil", {"ModifierPlacesTableau", "SupprimerTableau"}},
    {"IServiceIndisponibiliteParticipantConseil", {"DecalerTableauSurModification", "SupprimerTableau"}},
    {"IServiceJourFerie", {"SupprimerTableau", "SupprimerTous"}},
    {"IServiceLettreEnvoyee",
     {"SupprimerToutesAvant", "ModifierLettreTypeTableau", "ModifierMediaTableau", "SupprimerTableau",
      "SupprimerToutes"}},
    {"IServiceLettreType", {"ModifierProposeeParDefautTableau", "SupprimerTableau", "SupprimerToutes"}},
    {"IServiceModificationRessource", {"ModifierDatesModificationTableau", "SupprimerTableau"}},
    {"IServiceOrientationEleve", {"ReporterOrientationTableauElevesDeType1VersType2"}},
    {"IServicePartieDeClasse", {"ModifierEffectifTableau", "SupprimerTableau"}},
    {"IServicePartition", {"SupprimerTableau"}},
    {"IServicePersonnel",
     {"ModifierAccepteCourrierTableau", "ModifierAccepteEmailTableau", "ModifierAvecSMSTableau",
      "ModifierPaysTableau"}},
    {"IServicePoleDisciplinaire", {"ModifierCoordinateurTableau"}},
    {"IServicePrefsOptim", {"SupprimerTableau"}},
    {"IServicePrioriteRessourceGroupeDeSalles", {"SupprimerTableau"}},
    {"IServicePublication", {"ModifierDatesTableau", "SupprimerTableau"}},
    {"IServiceRelationAbsenceRessourceProf", {"SupprimerTableau"}},
    {"IServiceRelationAssouplissementMatiereRessource", {"SupprimerTableau"}},
    {"IServiceRelationClasseMEF", {"SupprimerTableau"}},
    {"IServiceRelationClasseMatiere", {"SupprimerTableau"}},
    {"IServiceRelationClassePrevMEF", {"ModifierEffectifTableau", "SupprimerTableau"}},
    {"IServiceRelationClasseSessionRencontre", {"SupprimerTableau"}},
    {"IServiceRelationCoursServiceGEP", {"SupprimerTableau"}},
    {"IServiceRelationDevoirService", {"ModifierPeriodesDuDevoirNumeroPourTableau"}},
    {"IServiceRelationDisciplineStructurePRV", {"ModifierDisciplineTableau", "SupprimerTableau"}},
    {"IServiceRelationDivisionMEFGEP", {"SupprimerTableau"}},
    {"IServiceRelationEleveResponsable", {"PermuterResponsablesLegauxDesEleves"}},
    {"IServiceRelationFamille", {"MettreAJourSousFamillesElements", "SupprimerTableau"}},
    {"IServiceRelationGroupeComposante", {"SupprimerTableau"}},
    {"IServiceRelationGroupeDivisionGEP", {"SupprimerTableau"}},
    {"IServiceRelationGroupeEleveGEP", {"SupprimerTableau"}},
    {"IServiceRelationMatiereEleve",
     {"CreerDepuisTableauEleves", "ModifierGenreAnneeTableau", "ModifierMatiereTableau", "ModifierOrdreTableau",
      "SupprimerTableau"}},
    {"IServiceRelationMatiereEleveGEP", {"ModifierMatiereGEPTableau", "SupprimerTableau"}},
    {"IServiceRelationMatiereMEF",
     {"GererActivationTableau", "ModifierDisciplineTableau", "ModifierEffectifParGroupeTableau",
      "ModifierEffectifTableau", "ModifierPonderationTableau", "SupprimerTableau"}},
    {"IServiceRelationMatiereMEFGEP", {"ModifierMatiereTableau", "SupprimerTableau"}},
    {"IServiceRelationPartiesDeClasse",
     {"ModifierCreationManuelleTableau", "ModifierObligatoireTableau", "SupprimerTableau"}},
    {"IServiceRelationProfAHE", {"SupprimerTableau"}},
    {"IServiceRelationProfMatiere", {"ModifierMatierePrincipaleTableau", "SupprimerTableau"}},
    {"IServiceRelationProfNiveau", {"ModifierCreationManuelleTableau", "SupprimerTableau"}},
    {"IServiceRelationProfPoleDisciplinaire", {"SupprimerTableau"}},
    {"IServiceRelationProfesseurPrevisionnel", {"SupprimerTableau"}},
    {"IServiceRelationProfesseurProfesseurGEP", {"DeferencerGEPTableau", "SupprimerTableau"}},
    {"IServiceRelationProfsIncompatibles", {"SupprimerTableau"}},
    {"IServiceRelationRelationsMatiereMEF", {"SupprimerTableau"}},
    {"IServiceRelationRemplacantMatiere",
     {"AffecterLesMatieresEnseigneesAuxProfesseurs", "AffecterMatieresAuxProfesseurs",
      "AffecterToutesLesMatieresAuxProfesseurs", "SupprimerTableau"}},
    {"IServiceRelationRencontreResponsable", {"SupprimerTableau"}},
    {"IServiceRelationServicePrevisionnelMatiereMEF", {"SupprimerTableau"}},
    {"IServiceRelationServicesPrevisionnels", {"SupprimerTableau"}},
    {"IServiceRelationSessionRencontreProfSalle", {"SupprimerTableau"}},
    {"IServiceRelationStructureMatiereMEF", {"DetacherStructuresTableau", "SupprimerTableau"}},
    {"IServiceRelationStructureServiceClassePrev", {"SupprimerTableau"}},
    {"IServiceRessourceCoursDirect", {"SupprimerRelations"}},
    {"IServiceSaisiePrecision",
     {"ModifierAlternanceTableau", "ModifierMatiereTableau", "ModifierPartitionTableau", "ModifierPonderationTableau",
      "SupprimerTableau", "SupprimerToutes"}},
    {"IServiceServiceGEP",
     {"ModifierDisciplineGEPTableau", "ModifierMatiereGEPTableau", "ModifierProfesseurGEPTableau", "SupprimerTableau"}},
    {"IServiceServicePrevisionnel",
     {"ActualisationDureeTableau", "DetacherTableauDAlignement", "DetacherTableauDeSesRegroupements",
      "ModifierAlignementMatierePrevisionnelTableau", "ModifierCreationManuelleTableau", "ModifierDesactiveTableau",
      "ModifierDisciplineTableau", "ModifierEffectifTableau", "ModifierMatiereTableau", "ModifierPonderationTableau",
      "SupprimerTableau"}},
    {"IServiceSessionConseil",
     {"ModifierPeriodeNotationTableau", "TraiterTableauSurChangementAnneeScolaire",
      "TraiterTableauSurModificationPlageHoraire"}},
    {"IServiceSessionRencontre", {"ModifierPeriodeCalendrierTableau", "SupprimerTableau"}},
    {"IServiceSousFamille", {"SupprimerTableau"}},
    {"IServiceStructurePRV",
     {"ModifierDisciplineTableau", "ModifierNiveauTableau", "ModifierPonderationTableau", "ModifierSousMatiereTableau",
      "SupprimerTableau"}},
    {"IServiceAbsenceRepas", {"CreerSupprimerOuModifierPourTableauElevesALaDate"}},
};

// The operations whose answer is not the array loop's, under each option
// (Annuler, Continuer, RetourSucces).
struct TParticuliere {
  const char* Operation;
  const char* Attendus[3];
};
const TParticuliere kParticulieres[] = {
    // The constraints reset step after step over the rows that did not fail
    // yet; the steps' results gathered in one answered under the caller's
    // option, never raised.
    {"IServiceClasse.ReInitialiserContraintesTableau", {"rendu(0,[second])", "rendu(0,[second])", "rendu(0,[second])"}},
    {"IServiceProfesseur.ReInitialiserContraintesTableau",
     {"rendu(0,[second])", "rendu(0,[second])", "rendu(0,[second])"}},
    // Every person with every council: the failing council is recorded once
    // per person; nothing counted.
    {"IServiceConseilDeClasse.SetObligatoireTableauPersonnelsDansTableau",
     {"leve(0,[second])", "rendu(0,[second,second])", "rendu(0,[second,second])"}},
    {"IServiceConseilDeClasse.SetObligatoireTableauProfsDansTableau",
     {"leve(0,[second])", "rendu(0,[second,second])", "rendu(0,[second,second])"}},
    // One transaction around the whole array, the option unused: a row of
    // the array that does not exist undoes it all and reaches the caller.
    {"IServicePunition.DepersonnaliserTableau",
     {"autre: Article inexistant", "autre: Article inexistant", "autre: Article inexistant"}},
    {"IServiceSanction.DepersonnaliserTableau",
     {"autre: Article inexistant", "autre: Article inexistant", "autre: Article inexistant"}},
    {"IServiceRelationPeriodeNotationClasse.ModifierTableauDatePublicationBulletin",
     {"autre: Article inexistant", "autre: Article inexistant", "autre: Article inexistant"}},
    {"IServiceRelationPeriodeNotationClasse.ModifierTableauPublierBulletin",
     {"autre: Article inexistant", "autre: Article inexistant", "autre: Article inexistant"}},
    {"IServiceRelationPeriodeNotationClasse.ModifierTableauDatePublicationReleve",
     {"autre: Article inexistant", "autre: Article inexistant", "autre: Article inexistant"}},
    {"IServiceRelationPeriodeNotationClasse.ModifierTableauPublierReleve",
     {"autre: Article inexistant", "autre: Article inexistant", "autre: Article inexistant"}},
    // Folder after folder, the first failure raised as it is, no result.
    {"IServiceDossierProgression.SupprimerTableau",
     {"autre: Article inexistant", "autre: Article inexistant", "autre: Article inexistant"}},
    // A pupil that does not exist is passed over; no result.
    {"IServiceEleve.SupprimerLoginCASTableau", {"nil", "nil", "nil"}},
    // Best effort: a resource that cannot be linked is passed over; no
    // result.
    {"IServiceRelationSessionDeStageRessource.CreerTableau", {"nil", "nil", "nil"}},
};

// Two raw rows in ATable, whatever it holds already.
void DeuxLignes(TXiClientServeur_& ATable) {
  AjouterLigneBrute(ATable);
  AjouterLigneBrute(ATable);
}

const std::map<std::string, TPreparation>& Preparations() {
  static const std::map<std::string, TPreparation> preparations = {
      // Letters sent before a date.
      {"IServiceLettreEnvoyee.SupprimerToutesAvant",
       {.Valeur =
            [](const Chaine& ANom, void* AValeur) {
              if (ANom == u"ADateLimite") *static_cast<TDateTime*>(AValeur) = 100000.0;
            }}},
      // Rows that nothing uses, among the others.
      {"IServiceDiscipline.SupprimerNonUtilisees", {.Lignes = [](TBaseXiVlm& B) { DeuxLignes(*B.XiDiscipline()); }}},
      {"IServiceMetaMatiere.SupprimerInutilisees", {.Lignes = [](TBaseXiVlm& B) { DeuxLignes(*B.XiMetaMatiere()); }}},
      // Guardians without pupil.
      {"IServiceResponsable.SupprimerNonDeleguesSansEleve",
       {.Lignes = [](TBaseXiVlm& B) { DeuxLignes(*B.XiResponsable()); }}},
      // The administrative import's rows, which its services do not
      // declare.
      {"IServiceEleveGEP.ReinitialiserMEFGEPDeTous", {.Lignes = [](TBaseXiVlm& B) { DeuxLignes(*B.XiEleveGEP()); }}},
      {"IServiceEleveGEP.SupprimerTous", {.Lignes = [](TBaseXiVlm& B) { DeuxLignes(*B.XiEleveGEP()); }}},
      {"IServiceResponsableGEP.SupprimerTous", {.Lignes = [](TBaseXiVlm& B) { DeuxLignes(*B.XiResponsableGEP()); }}},
      {"IServiceRelationEleveGEPResponsableGEP.SupprimerToutesResponsableEleveGEPResponsableGEP",
       {.Lignes = [](TBaseXiVlm& B) { DeuxLignes(*B.XiRelationEleveGEPResponsableGEP()); }}},
      // Two availabilities of the first teacher, the copy's source.
      {"IServiceDisponibilite.CopierArticle",
       {.Lignes =
            [](TBaseXiVlm& B) {
              const std::vector<uint32_t> professeurs = Lignes(B.XiProfesseur());
              for (int32_t i = 0; i < 2 && !professeurs.empty(); ++i) {
                TypeDisponibilite disponibilite{};
                disponibilite.GenreArticle = static_cast<TypeGenreArticleDispo>(0);
                disponibilite.NumeroArticle = professeurs.front();
                disponibilite.PlaceDebut = static_cast<uint32_t>(i);
                disponibilite.PlaceFin = static_cast<uint32_t>(i);
                disponibilite.Ident = B.XiDisponibilite()->NouvelIdent();
                B.XiDisponibilite()->CreerArticle(disponibilite);
              }
            }}},
      // The assessment's links with the two first services.
      {"IServiceRelationDevoirService.ModifierPeriodesDuDevoirNumeroPourTableau",
       {.Lignes =
            [](TBaseXiVlm& B) {
              const std::vector<uint32_t> devoirs = Lignes(B.XiDevoir());
              std::vector<uint32_t> services = Lignes(B.XiService());
              if (services.size() > 2) services.resize(2);
              for (const uint32_t service : services) {
                TypeRelationDevoirService lien{};
                lien.NumeroDevoir = devoirs.empty() ? 0 : devoirs.front();
                lien.NumeroService = service;
                lien.Ident = B.XiRelationDevoirService()->NouvelIdent();
                B.XiRelationDevoirService()->CreerArticle(lien);
              }
            }}},
  };
  return preparations;
}

const std::set<std::string> kReelles = {
    "IServicePunition.DepersonnaliserTableau",
    "IServiceSanction.DepersonnaliserTableau",
    "IServiceRelationPeriodeNotationClasse.ModifierTableauDatePublicationBulletin",
    "IServiceRelationPeriodeNotationClasse.ModifierTableauPublierBulletin",
    "IServiceRelationPeriodeNotationClasse.ModifierTableauDatePublicationReleve",
    "IServiceRelationPeriodeNotationClasse.ModifierTableauPublierReleve",
    "IServiceDossierProgression.SupprimerTableau",
    "IServiceEleve.SupprimerLoginCASTableau",
    "IServiceRelationSessionDeStageRessource.CreerTableau",
};

// What the array loop gives back for one success and one failure (after
// ARang - 1 elements gone through when the operation walks a whole table)
// under AOption: raised at the failure under OOT_AnnulerSiErreur, answered
// otherwise; a procedure answers nothing.
std::string AttenduBoucle(bool ACompte, bool AProcedure, const TIssue& AIssue, TypeOptionOperationTableau AOption) {
  if (AOption == OOT_AnnulerSiErreur) return ACompte ? "leve(1,[second])" : "leve(0,[second])";
  if (AProcedure) return "nil";
  const int32_t reussites = ACompte ? std::max(AIssue.Elements - 1, 0) : 0;
  return "rendu(" + std::to_string(reussites) + ",[second])";
}

TEST(OperationsTableauRegistre, ChaqueOperationCompteCeQueDitSonContrat) {
  DeclarerServicesInterfaces();
  const TBaseGenereeEssai generee("mk-operations-tableau", 7);
  GenerateurBaseScolaire::TBaseScolaireRelue relue(generee.Fichier(), 0);
  relue.NetBase()->SetProxiesLocaux(new TProxiesServicesLocauxVlm(relue.Base(), relue.NetBase()));
  GenerateurBaseScolaire::TBaseScolaireRelue::TPretListeBases pret(relue);
  TListeProxiesServicesInvocables& liste = *relue.NetBase()->GetProxies();
  std::map<std::string, const TParticuliere*> particulieres;
  for (const TParticuliere& p : kParticulieres) particulieres[p.Operation] = &p;
  std::set<std::string> vues;
  int32_t operations = 0;
  for (const IPtr<IProxyServiceInvocable>& proxy : liste.TableauProxies(cMasqueTousClients)) {
    TGUID guid{};
    proxy->GetService(guid);
    const TDescriptionService* description = ChercherDescriptionService(guid);
    if (description == nullptr) continue;
    IPtr<IInterface> implementation;
    proxy->GetImplementation(implementation);
    const std::string interface = VersUtf8(Chaine(description->Nom));
    const auto sansCompte = kSansCompte.find(interface);
    for (int32_t m = 0; m < description->NombreMethodes; ++m) {
      const TDescriptionMethode& methode = description->Methodes[m];
      bool option = false;
      for (int32_t p = 0; p < methode.NombreParametres; ++p)
        option = option || methode.Parametres[p].Type == &TypeInfo_TypeOptionOperationTableau;
      if (!option) continue;
      ++operations;
      const std::string nom = VersUtf8(Chaine(methode.Nom));
      const std::string operation = interface + "." + nom;
      vues.insert(operation);
      TPreparation preparation;
      if (const auto trouvee = Preparations().find(operation); trouvee != Preparations().end())
        preparation = trouvee->second;
      preparation.Reel = kReelles.count(operation) != 0;
      const bool compte = sansCompte == kSansCompte.end() || sansCompte->second.count(nom) == 0;
      const auto particuliere = particulieres.find(operation);
      int32_t o = 0;
      for (const TypeOptionOperationTableau option :
           {OOT_AnnulerSiErreur, OOT_ContinuerSiErreur, OOT_ContinuerSiErreurRetourSucces}) {
        const TIssue issue = Appeler(*relue.Base(), *description, m, implementation.get(), option, preparation);
        const std::string attendu = particuliere != particulieres.end()
                                        ? particuliere->second->Attendus[o]
                                        : AttenduBoucle(compte, methode.Resultat == nullptr, issue, option);
        // An operation whose loop saw no element or a message that bears
        // more than the expected text says so in full.
        const std::string observe = Texte(issue);
        EXPECT_TRUE(observe == attendu || (attendu.starts_with("autre: ") && observe.starts_with(attendu)))
            << operation << " option " << static_cast<int>(option) << ": " << observe << " (" << issue.Elements
            << " éléments), attendu " << attendu;
        ++o;
      }
    }
  }
  // Every operation named here is one of the registry's.
  for (const auto& [interface, methodes] : kSansCompte)
    for (const std::string& methode : methodes)
      EXPECT_TRUE(vues.count(interface + "." + methode)) << interface << "." << methode;
  for (const TParticuliere& p : kParticulieres) EXPECT_TRUE(vues.count(p.Operation)) << p.Operation;
  for (const auto& [operation, preparation] : Preparations()) EXPECT_TRUE(vues.count(operation)) << operation;
  EXPECT_GE(operations, 700);
  RecordProperty("operations", operations);
}

}  // namespace OperationsTableauRegistreTest
