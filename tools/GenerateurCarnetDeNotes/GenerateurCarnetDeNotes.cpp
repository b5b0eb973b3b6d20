#include "tools/GenerateurCarnetDeNotes/GenerateurCarnetDeNotes.h"

#include <stdlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>

#include "base/BaseXiVlm.h"
#include "datacore/NetBase.h"
#include "datacore/NetXi.h"
#include "datacore/Referencement.h"
#include "datacore/XiClientServeur.h"
#include "datacore/tests/PersonnalisationEssai.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/Cryptage.h"
#include "foundation/ExceptionNet.h"
#include "foundation/I_Resultat.h"
#include "foundation/InfosChamps.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "platform/Guid.h"
#include "storage/bases/NetBaseClientServeurVLM.h"
#include "storage/settings/NetFichierParametresVLM.h"
#include "storage/common/VlmFormattersTessarin.h"
#include "storage/bases/VlmImplNetBaseTessarin.h"
#include "tables/settings/ParametresTrv_ArticlesSupprimes.h"
#include "tables/settings/ParametresTrv_CompteurIdentBaseDOrigine.h"
#include "tables/settings/ParametresTrv_Monoposte.h"
#include "tables/settings/ParametresTrv_Propriete.h"
#include "tables/settings/ParametresTrv_Tessarin.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/types/Type_Note.h"
#include "tables/common/UtilitaireFormatage.h"
#include "tables/marks/TableTrv_Appreciation.h"
#include "tables/marks/TableTrv_AppreciationAnnuelle.h"
#include "tables/marks/TableTrv_AppreciationGenerique.h"
#include "tables/marks/TableTrv_CoefficientGeneral.h"
#include "tables/structure/TableTrv_FamilleGenerique.h"
#include "tables/marks/TableTrv_JeuCoefficient.h"
#include "tables/structure/TableTrv_RelationClasseMEF.h"
#include "tables/marks/TableTrv_RelationClasseSimulation.h"
#include "tables/marks/TableTrv_RelationEleveJeuCoefficient.h"
#include "tables/marks/TableTrv_RelationEleveService.h"
#include "tables/forecast/TableTrv_RelationMatiereEleve.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableTrv_RelationProfMetaMatiere.h"
#include "tables/marks/TableTrv_Simulation.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/marks/TableTrv_NoteDEleve.h"
#include "tables/forecast/TableTrv_Orientation.h"
#include "tables/forecast/TableTrv_OrientationEleve.h"
#include "tables/marks/TableTrv_RelationDevoirService.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/structure/TableTrv_SousMatiere.h"
#include "tools/GenerateurBaseScolaire/GenerateurBaseScolaire.h"

namespace GenerateurCarnetDeNotes {

namespace {

namespace fs = std::filesystem;

// The instant the grade book is written: the clock of the program stands
// still there while it is made, so that every date it takes is the same.
// Friday 14 November 2025, 17:00, in the first trimester.
TDateTime InstantCarnet() { return EncodeDate(2025, 11, 14) + 17.0 / 24.0; }

// The tables a grade book holds whole: the reference tables of the
// teaching, whatever the teacher.
const char16_t* const cTablesEntieres[] = {
    u"TXiActeurDossier", u"TXiAutorisationProfesseur", u"TXiBulletin", u"TXiCivilite", u"TXiExamenScolaire",
    u"TXiLV1", u"TXiMaquetteReleve", u"TXiMatiere", u"TXiMEF", u"TXiMetaMatiere", u"TXiNature", u"TXiNiveau",
    u"TXiObjetDossier", u"TXiOption", u"TXiOrientation", u"TXiPays", u"TXiPeriodeNotation", u"TXiSecteurDActivite",
    u"TXiSpecialite", u"TXiSurMatiere", u"TXiZone", u"TXiSousMatiere", u"TXiRelationEtablissementLV1",
    u"TXiRelationExamenScolaireMetaMatiere", u"TXiRelationNiveauMetaMatiere", u"TXiRelationOptionEtablissement",
    u"TXiRelationOrientationEtablissement", u"TXiRelationOrientationNiveau", u"TXiRelationSpecialiteEtablissement",
    u"TXiRelationSpecialiteOption", u"TXiRelationNiveauPeriodeNotation", u"TXiMedia"};

// The seeded draws of the grade book (the standard's Mersenne twister gives
// the same sequence everywhere; ranges are taken by hand).
class TTirage {
 public:
  explicit TTirage(uint32_t AGraine) : FGenerateur(AGraine) {}
  uint32_t Mot() { return FGenerateur(); }
  // 0 to AN - 1.
  uint32_t Entier(uint32_t AN) { return AN == 0 ? 0 : FGenerateur() % AN; }
  TGUID Guid() {
    TGUID guid;
    guid.D1 = FGenerateur();
    guid.D2 = static_cast<uint16_t>(FGenerateur());
    guid.D3 = static_cast<uint16_t>((FGenerateur() & 0x0FFF) | 0x4000);
    for (uint8_t& octet : guid.D4) octet = static_cast<uint8_t>(FGenerateur());
    guid.D4[0] = static_cast<uint8_t>((guid.D4[0] & 0x3F) | 0x80);
    return guid;
  }
  // A mark to the half point between 6 and 19.5.
  TypeNote Note() {
    const uint32_t demiPoints = 12 + Entier(28);
    return Type_Note::ConstruireNote(static_cast<uint8_t>(demiPoints / 2), static_cast<uint8_t>(demiPoints % 2 * 50));
  }

 private:
  std::mt19937 FGenerateur;
};

TXiClientServeur_* TableDeClasse(TBaseXiVlm& ABase, ChaineVue ANom) {
  for (int32_t rang = 0; rang < ABase.NbTables(); ++rang) {
    TXiClientServeur_* table = ABase.GetTableParRang(rang);
    if (table->ClassName() == ANom) return table;
  }
  return nullptr;
}

std::vector<uint32_t> NumerosDe(const TXiClientServeur_* ATable) {
  std::vector<uint32_t> numeros;
  for (const uint32_t numero : *ATable) numeros.push_back(numero);
  return numeros;
}

template <class TRecord, class TTable>
const TRecord& Ligne(TTable* ATable, uint32_t ANumero) {
  return *static_cast<const TRecord*>(ATable->RecordDeNumero(ANumero));
}

// The school's rows that the grade book holds, by school table.
class TSelection {
 public:
  bool Contient(TXiClientServeur_* ATable, uint32_t ANumero) const {
    const auto table = FLignes.find(ATable);
    return table != FLignes.end() && table->second.count(ANumero) != 0;
  }
  // True when the row was not there yet.
  bool Ajouter(TXiClientServeur_* ATable, uint32_t ANumero) {
    if (ATable == nullptr || ANumero == 0 || !ATable->ArticleExiste(ANumero)) return false;
    return FLignes[ATable].insert(ANumero).second;
  }
  const std::map<TXiClientServeur_*, std::set<uint32_t>>& Lignes() const { return FLignes; }

 private:
  std::map<TXiClientServeur_*, std::set<uint32_t>> FLignes;
};

// The grade-book base: a base of the product with the grade-book link and
// the grade-book formatters.
struct TCoupleCarnet {
  explicit TCoupleCarnet(int32_t ANumeroBase) {
    auto* personnalisation = new TPersonnalisationRegistreEssai<TListeNetFormatterClassTessarin>();
    Personnalisation = IPtr<IInterface>(static_cast<IPersonnalisationNetBase*>(personnalisation));
    BaseXi.reset(TBaseXi::Creer<TBaseXiVlm>(static_cast<uint32_t>(ANumeroBase)));
    Base = std::make_unique<TNetBaseClientServeurVLM>(
        static_cast<uint32_t>(ANumeroBase), nullptr, ClasseFichierParametres<TNetFichierParametresVLM>(), nullptr,
        static_cast<IPersonnalisationNetBase*>(personnalisation), 0, BaseXi.get());
    Base->SetNetBaseTessarin(new TVlmImplNetBaseTessarin(Base.get()));
  }
  ~TCoupleCarnet() {
    // The stored tables detach themselves from the tables: the base goes
    // first.
    Base.reset();
    BaseXi.reset();
  }
  TCoupleCarnet(const TCoupleCarnet&) = delete;
  TCoupleCarnet& operator=(const TCoupleCarnet&) = delete;

  IPtr<IInterface> Personnalisation;
  std::unique_ptr<TBaseXiVlm> BaseXi;
  std::unique_ptr<TNetBaseClientServeurVLM> Base;
};

// A result's message followed by its sub-results' messages.
Chaine TexteResultat(const IPtr<IResultat>& AResultat) {
  Chaine texte = AResultat->GetMessage();
  for (const IPtr<IResultat>& sousResultat : AResultat->GetTousLesResultats())
    if (sousResultat) texte += u" ; " + sousResultat->GetMessage();
  return texte;
}

struct THorlogeFixee {
  THorlogeFixee() { FixerHorloge(InstantCarnet()); }
  ~THorlogeFixee() { LibererHorloge(); }
};

}  // namespace

// ------------------------------------------------------------------ the grade book

struct TCarnetDeNotes::TEtat {
  TEtat(TBaseXiVlm& AEcole, const TOptionsCarnet& AOptions)
      : Ecole(AEcole), Options(AOptions), Tirage(AOptions.Graine ^ 0xCA4E7u), Couple(AOptions.NumeroBase) {}

  TBaseXiVlm& Ecole;
  TOptionsCarnet Options;
  TTirage Tirage;
  TCoupleCarnet Couple;
  uint32_t ProfesseurEcole = 0;
  uint32_t ProfesseurCarnet = 0;
  TSelection Selection;
  // School table to grade-book table, and school number to grade-book
  // number per school table.
  std::map<TXiClientServeur_*, TXiClientServeur_*> Tables;
  std::map<TXiClientServeur_*, std::map<uint32_t, uint32_t>> Numeros;
  TCompteRenduEditions CompteRendu;
  // The grade-book services an edit uses, which the deleted service is not.
  std::set<uint32_t> ServicesUtilises;

  TBaseXiVlm& Carnet() { return *Couple.BaseXi; }

  void Construire();
  void TrouverProfesseur();
  void Choisir();
  void Fermer();
  void Copier();
  void Proprietaire();
  void Editer();

  // The edits.
  std::vector<uint32_t> ServicesDuProprietaire();
  uint32_t PremierServiceDeClasse();
  std::vector<uint32_t> ElevesDeClasse(uint32_t AClasse);
  void NouvelleSousMatiere();
  void RenommerNiveau();
  void NouveauVoeu();
  void NouveauDevoir();
  void ModifierNotes();
  void SupprimerAppreciation();
  void SupprimerService();
  void SupprimerEnCascade(TXiClientServeur_* ATable, uint32_t ANumero);
  void Supprimer(TXiClientServeur_* ATable, uint32_t ANumero, std::set<std::pair<TXiClientServeur_*, uint32_t>>& AVus);
  template <class TRecord, class TTable>
  uint32_t Creer(TTable* ATable, TRecord& ARecord);
  template <class TRecord, class TTable>
  void Modifier(TTable* ATable, uint32_t ANumero, TRecord& ARecord);
};

void TCarnetDeNotes::TEtat::Construire() {
  const THorlogeFixee horloge;
  TrouverProfesseur();
  IPtr<IResultat> erreur;
  Couple.Base->InitialiserNouvelleBase(TInitialiseurNetBase(), false, erreur);
  if (erreur && erreur->EstErreur())
    throw Exception(u"Création du carnet de notes impossible : " + erreur->GetMessage());
  Couple.Base->SetIdentifiant(GUIDToString(Tirage.Guid()));
  // What a new base makes by itself goes: the grade book holds the school's
  // rows only.
  for (int32_t rang = 0; rang < Carnet().NbTables(); ++rang) Carnet().GetTableParRang(rang)->Vider();
  Choisir();
  Fermer();
  Copier();
  // What the product completes in the built-in rows of the tables of a
  // grade book it reads, the grade-book program has completed in its own.
  Carnet().InitialiserArticlesInitiaux(nullptr, false);
  Proprietaire();
  Editer();
}

void TCarnetDeNotes::TEtat::TrouverProfesseur() {
  TXiProfesseur* professeurs = Ecole.XiProfesseur();
  TXiAuthentifiant* authentifiants = Ecole.XiAuthentifiant();
  for (const uint32_t numero : *professeurs) {
    const TypeProfesseur& professeur = Ligne<TypeProfesseur>(professeurs, numero);
    if (professeur.NumeroAuthentifiant == 0 || !authentifiants->ArticleExiste(professeur.NumeroAuthentifiant))
      continue;
    if (Ligne<TypeAuthentifiant>(authentifiants, professeur.NumeroAuthentifiant).Login.GetLogin() ==
        AnsiUpperCase(Options.LoginProfesseur)) {
      ProfesseurEcole = numero;
      break;
    }
  }
  if (ProfesseurEcole == 0) throw Exception(u"Aucun professeur de login " + Options.LoginProfesseur);
}

void TCarnetDeNotes::TEtat::Choisir() {
  TBaseXiVlm& e = Ecole;
  for (const char16_t* nom : cTablesEntieres) {
    TXiClientServeur_* table = TableDeClasse(e, nom);
    if (table == nullptr) throw Exception(u"Table absente de la base de l'établissement : " + Chaine(nom));
    for (const uint32_t numero : *table) Selection.Ajouter(table, numero);
  }
  // The teacher, the blank teacher every base has, and his grade-book
  // credential (not his other logins).
  const uint32_t p = ProfesseurEcole;
  const TypeProfesseur& professeur = Ligne<TypeProfesseur>(e.XiProfesseur(), p);
  Selection.Ajouter(e.XiProfesseur(), p);
  Selection.Ajouter(e.XiProfesseur(), e.XiProfesseur()->GetNumeroProfesseurVide());
  Selection.Ajouter(e.XiAuthentifiant(), professeur.NumeroAuthentifiantTessarin);

  // His services, and the parents of his sub-services.
  std::set<uint32_t> services;
  for (const uint32_t numero : *e.XiService())
    if (Ligne<TypeService>(e.XiService(), numero).NumeroProfesseur == p) services.insert(numero);
  for (const uint32_t numero : std::set<uint32_t>(services)) {
    const TypeService& service = Ligne<TypeService>(e.XiService(), numero);
    for (const uint32_t ident : {service.IdentServicePere, service.IdentServiceRattachement})
      if (ident != 0 && ident != service.Ident && e.XiService()->GetNumeroDIdent(ident) != 0)
        services.insert(e.XiService()->GetNumeroDIdent(ident));
  }
  std::set<uint32_t> classes, groupes;
  for (const uint32_t numero : services) {
    Selection.Ajouter(e.XiService(), numero);
    const TypeService& service = Ligne<TypeService>(e.XiService(), numero);
    if (service.NumeroClasse != 0) classes.insert(service.NumeroClasse);
    if (service.NumeroGroupe != 0) groupes.insert(service.NumeroGroupe);
  }
  // The pupils of his classes and groups, by their memberships of them.
  std::set<uint32_t> eleves;
  for (const uint32_t numero : *e.XiRelationRessourceEleve()) {
    const auto& lien = Ligne<TypeRelationRessourceEleve>(e.XiRelationRessourceEleve(), numero);
    const bool deClasse = lien.GenreRessource == TypeGenreRessource::Classe && classes.count(lien.NumeroRessource);
    const bool deGroupe = lien.GenreRessource == TypeGenreRessource::Groupe && groupes.count(lien.NumeroRessource);
    if (!deClasse && !deGroupe) continue;
    Selection.Ajouter(e.XiRelationRessourceEleve(), numero);
    eleves.insert(lien.NumeroEleve);
  }
  for (const uint32_t numero : eleves) Selection.Ajouter(e.XiEleve(), numero);

  // The rows of the other tables by the field that ties them to his part.
  const auto selon = [&](const char16_t* ATable, const std::function<bool(const void*)>& ADansLaPartie) {
    TXiClientServeur_* table = TableDeClasse(e, ATable);
    if (table == nullptr) throw Exception(u"Table absente de la base de l'établissement : " + Chaine(ATable));
    std::set<uint32_t> choisis;
    for (const uint32_t numero : *table)
      if (ADansLaPartie(table->RecordDeNumero(numero))) {
        Selection.Ajouter(table, numero);
        choisis.insert(numero);
      }
    return choisis;
  };
  const auto champ = [](const void* ARecord, size_t AOffset) {
    uint32_t valeur;
    std::memcpy(&valeur, static_cast<const uint8_t*>(ARecord) + AOffset, sizeof valeur);
    return valeur;
  };
  const auto parmi = [&](const std::set<uint32_t>& AEnsemble, size_t AOffset) {
    return [&AEnsemble, AOffset, champ](const void* ARecord) { return AEnsemble.count(champ(ARecord, AOffset)) != 0; };
  };
  const auto du = [&](size_t AOffset) {
    return [p, AOffset, champ](const void* ARecord) { return champ(ARecord, AOffset) == p; };
  };
  const std::set<uint32_t> devoirs = selon(u"TXiDevoir", parmi(services, offsetof(TypeDevoir, NumeroService)));
  selon(u"TXiRelationDevoirService", parmi(services, offsetof(TypeRelationDevoirService, NumeroService)));
  selon(u"TXiNoteDEleve", [&](const void* ARecord) {
    const auto* note = static_cast<const TypeNoteDEleve*>(ARecord);
    return devoirs.count(note->NumeroDevoir) != 0 && eleves.count(note->NumeroEleve) != 0;
  });
  selon(u"TXiAppreciation", parmi(services, offsetof(TypeAppreciation, NumeroService)));
  selon(u"TXiAppreciationAnnuelle", [&](const void* ARecord) {
    return services.count(static_cast<const TypeAppreciationAnnuelle*>(ARecord)->NumeroService) != 0;
  });
  const std::set<uint32_t> liensPeriodes = selon(
      u"TXiRelationPeriodeNotationService", parmi(services, offsetof(TypeRelationPeriodeNotationService, NumeroService)));
  selon(u"TXiRelationEleveService", [&](const void* ARecord) {
    const auto* lien = static_cast<const TypeRelationEleveService*>(ARecord);
    return liensPeriodes.count(lien->NumeroRelationPeriodeNotationService) != 0 && eleves.count(lien->NumeroEleve);
  });
  selon(u"TXiRelationPeriodeNotationClasse", [&](const void* ARecord) {
    return classes.count(static_cast<const TypeRelationPeriodeNotationClasse*>(ARecord)->NumeroClasse) != 0;
  });
  const std::set<uint32_t> jeux =
      selon(u"TXiJeuCoefficient", [&](const void* ARecord) {
        return classes.count(static_cast<const TypeJeuCoefficient*>(ARecord)->NumeroClasse) != 0;
      });
  selon(u"TXiCoefficientGeneral", [&](const void* ARecord) {
    return classes.count(static_cast<const TypeCoefficientGeneral*>(ARecord)->NumeroClasse) != 0;
  });
  selon(u"TXiRelationEleveJeuCoefficient", [&](const void* ARecord) {
    const auto* lien = static_cast<const TypeRelationEleveJeuCoefficient*>(ARecord);
    return jeux.count(lien->NumeroJeuCoefficient) != 0 && eleves.count(lien->NumeroEleve) != 0;
  });
  const std::set<uint32_t> simulations = selon(u"TXiSimulation", du(offsetof(TypeSimulation, NumeroProfesseur)));
  selon(u"TXiRelationClasseSimulation", [&](const void* ARecord) {
    return simulations.count(static_cast<const TypeRelationClasseSimulation*>(ARecord)->NumeroSimulation) != 0;
  });
  selon(u"TXiFamilleGenerique", du(offsetof(TypeFamilleGenerique, NumeroProfesseur)));
  selon(u"TXiAppreciationGenerique", du(offsetof(TypeAppreciationGenerique, NumeroProfesseur)));
  selon(u"TXiOrientationEleve", parmi(eleves, offsetof(TypeOrientationEleve, NumeroEleve)));
  selon(u"TXiRelationClasseMEF", [&](const void* ARecord) {
    return classes.count(static_cast<const TypeRelationClasseMEF*>(ARecord)->NumeroClasse) != 0;
  });
  selon(u"TXiRelationMatiereEleve", [&](const void* ARecord) {
    return eleves.count(static_cast<const TypeRelationMatiereEleve*>(ARecord)->NumeroEleve) != 0;
  });
  selon(u"TXiRelationProfMetaMatiere", du(offsetof(TypeRelationProfMetaMatiere, NumeroProfesseur)));
}

void TCarnetDeNotes::TEtat::Fermer() {
  // A reference that may not be empty brings its row in, and that row its
  // own; one that may be empty stays only when its row is held.
  std::vector<std::pair<TXiClientServeur_*, uint32_t>> aVoir;
  for (const auto& [table, numeros] : Selection.Lignes())
    for (const uint32_t numero : numeros) aVoir.emplace_back(table, numero);
  while (!aVoir.empty()) {
    const auto [table, numero] = aVoir.back();
    aVoir.pop_back();
    const void* record = table->RecordDeNumero(numero);
    for (TReferencement* reference : table->Referencements()) {
      auto* impl = dynamic_cast<TImplReferencement*>(reference);
      TXiClientServeur_* destination = reference->TableDestination(record);
      if (impl == nullptr || destination == nullptr || impl->NullAutorise()) continue;
      const uint32_t cible = reference->NumeroReference(record);
      if (Selection.Ajouter(destination, cible)) aVoir.emplace_back(destination, cible);
    }
  }
}

void TCarnetDeNotes::TEtat::Copier() {
  // Grade-book numbers: the school's order, a row whose number would be
  // its school number swapped with its neighbour, so that no copied row
  // keeps its school number (a table of one row numbered 1 excepted).
  for (const auto& [table, numeros] : Selection.Lignes()) {
    TXiClientServeur_* carnet = Carnet().GetTable(table->GetClasseTable());
    if (carnet == nullptr) throw Exception(u"Table absente du carnet de notes : " + table->ClassName());
    Tables[table] = carnet;
    std::vector<uint32_t> ordre(numeros.begin(), numeros.end());
    for (size_t i = 0; i < ordre.size() && ordre.size() > 1; ++i) {
      if (ordre[i] != i + 1) continue;
      const size_t autre = i + 1 < ordre.size() ? i + 1 : i - 1;
      std::swap(ordre[i], ordre[autre]);
    }
    std::map<uint32_t, uint32_t>& correspondances = Numeros[table];
    for (size_t i = 0; i < ordre.size(); ++i) correspondances[ordre[i]] = static_cast<uint32_t>(i + 1);
  }
  const auto traduire = [](uint32_t AValeur, TXiClientServeur_* ADestination, bool AParIdent, void* AData) -> uint32_t {
    auto* etat = static_cast<TEtat*>(AData);
    if (AValeur == 0) return 0;
    const auto table = etat->Numeros.find(ADestination);
    if (table == etat->Numeros.end()) return 0;
    const auto numero = table->second.find(AValeur);
    if (numero == table->second.end()) return 0;
    return AParIdent ? ADestination->GetIdentDeNumero(AValeur) : numero->second;
  };
  for (const auto& [table, correspondances] : Numeros) {
    TXiClientServeur_* carnet = Tables[table];
    std::vector<uint32_t> ordre(correspondances.size());
    for (const auto& [ecole, numero] : correspondances) ordre[numero - 1] = ecole;
    for (const uint32_t ecole : ordre) {
      void* tampon = carnet->AllouerBufferTmp(true);
      try {
        table->CopierArticle(ecole, tampon);
        table->TraduireReferences(tampon, false, traduire, this);
        if (carnet->TXiCourant::Creer(tampon) == 0)
          throw Exception(u"Copie refusée dans le carnet de notes : " + table->ClassName() + u" numéro " +
                          UIntToStr(ecole));
      } catch (...) {
        carnet->LibererBufferTmp(tampon, true);
        throw;
      }
      carnet->LibererBufferTmp(tampon, true);
    }
  }
  // The idents the grade book gives from now on follow the school's, and
  // the grade book remembers where its base of origin stood.
  TCompteurIdentBaseDOrigine* compteurs = Carnet().ParametresTessarin()->GetCompteurIdentBaseDOrigine();
  for (int32_t rang = 0; rang < Ecole.NbTables(); ++rang) {
    TXiClientServeur_* table = Ecole.GetTableParRang(rang);
    TXiClientServeur_* carnet = Carnet().GetTableParRang(rang);
    carnet->SetDernierIdent(table->DernierIdent());
    if (Numeros.count(table) != 0) compteurs->SetCompteur(table->ClassName(), table->DernierIdent());
  }
  ProfesseurCarnet = Numeros[Ecole.XiProfesseur()][ProfesseurEcole];
}

void TCarnetDeNotes::TEtat::Proprietaire() {
  TBaseXiVlm& c = Carnet();
  // What the grade book keeps of the school's own settings: its number
  // (which names its folders) and the scrambled passwords of its two
  // single-user modes (a new base would draw their prefixes at random).
  c.ParametresPropriete()->SetIdentificateur(Ecole.ParametresPropriete()->GetIdentificateur());
  for (int32_t mode = 1; mode <= 2; ++mode)
    c.ParametresMonoposte()->SetMotDePasse(Ecole.ParametresMonoposte()->GetMotDePasse(mode), mode);
  const TypeProfesseur& professeur = Ligne<TypeProfesseur>(c.XiProfesseur(), ProfesseurCarnet);
  c.ParametresPropriete()->SetIdentProfesseurProprietaire(professeur.Ident);
  if (Options.MotDePasseCarnet.empty()) return;
  if (professeur.NumeroAuthentifiantTessarin == 0)
    throw Exception(u"Le professeur n'a pas d'identifiant de carnet de notes");
  TypeAuthentifiant authentifiant =
      Ligne<TypeAuthentifiant>(c.XiAuthentifiant(), professeur.NumeroAuthentifiantTessarin);
  // Scrambled as the program scrambles a password (upper-cased), with a
  // prefix drawn from the seed rather than from the system's generator.
  const Chaine texte = AnsiUpperCase(Options.MotDePasseCarnet);
  uint8_t* champ = authentifiant.MotDePasse.FValeurCryptee;
  const int32_t taille = sizeof authentifiant.MotDePasse.FValeurCryptee;
  std::memset(champ, 0, taille);
  const uint32_t prefixe = Tirage.Mot();
  for (int i = 0; i < 4; ++i) champ[i] = static_cast<uint8_t>(prefixe >> (8 * i));
  const size_t n = std::min(texte.size(), static_cast<size_t>((taille - 4) / 2));
  for (size_t i = 0; i < n; ++i) {
    champ[4 + 2 * i] = static_cast<uint8_t>(texte[i] & 0xFF);
    champ[5 + 2 * i] = static_cast<uint8_t>(texte[i] >> 8);
  }
  Cryptage::Crypter(champ, taille, 4, false);
  authentifiant.DateModifMDP = InstantCarnet();
  authentifiant.GenreModifMDP = TMMDP_Utilisateur;
  Modifier(c.XiAuthentifiant(), professeur.NumeroAuthentifiantTessarin, authentifiant);
}

// ------------------------------------------------------------------ the edits

template <class TRecord, class TTable>
uint32_t TCarnetDeNotes::TEtat::Creer(TTable* ATable, TRecord& ARecord) {
  ARecord.Ident = ATable->NouvelIdent();
  ATable->VerifierReferences(&ARecord);
  const uint32_t numero = ATable->TXiCourant::Creer(&ARecord);
  if (numero == 0) throw Exception(u"Création refusée dans le carnet de notes : " + ATable->ClassName());
  return numero;
}

template <class TRecord, class TTable>
void TCarnetDeNotes::TEtat::Modifier(TTable* ATable, uint32_t ANumero, TRecord& ARecord) {
  ATable->VerifierReferences(&ARecord);
  if (!ATable->TXiCourant::Modifier(ANumero, &ARecord))
    throw Exception(u"Modification refusée dans le carnet de notes : " + ATable->ClassName());
}

std::vector<uint32_t> TCarnetDeNotes::TEtat::ServicesDuProprietaire() {
  std::vector<uint32_t> services;
  for (const uint32_t numero : *Carnet().XiService())
    if (Ligne<TypeService>(Carnet().XiService(), numero).NumeroProfesseur == ProfesseurCarnet)
      services.push_back(numero);
  return services;
}

uint32_t TCarnetDeNotes::TEtat::PremierServiceDeClasse() {
  for (const uint32_t numero : ServicesDuProprietaire()) {
    const TypeService& service = Ligne<TypeService>(Carnet().XiService(), numero);
    if (service.GenreService == GS_Matiere && service.NumeroClasse != 0 &&
        !ElevesDeClasse(service.NumeroClasse).empty())
      return numero;
  }
  throw Exception(u"Le professeur n'a aucun service de classe avec des élèves");
}

std::vector<uint32_t> TCarnetDeNotes::TEtat::ElevesDeClasse(uint32_t AClasse) {
  std::set<uint32_t> eleves;
  for (const uint32_t numero : *Carnet().XiRelationRessourceEleve()) {
    const auto& lien = Ligne<TypeRelationRessourceEleve>(Carnet().XiRelationRessourceEleve(), numero);
    if (lien.GenreRessource == TypeGenreRessource::Classe && lien.NumeroRessource == AClasse)
      eleves.insert(lien.NumeroEleve);
  }
  return std::vector<uint32_t>(eleves.begin(), eleves.end());
}

void TCarnetDeNotes::TEtat::Editer() {
  const TEditionsCarnet& e = Options.Editions;
  if (!e.NouvelleSousMatiere.empty()) NouvelleSousMatiere();
  if (!e.NiveauRenomme.empty()) RenommerNiveau();
  if (!e.CommentaireVoeu.empty()) NouveauVoeu();
  if (e.DateNouveauDevoir != 0) NouveauDevoir();
  if (e.NotesModifiees > 0) ModifierNotes();
  if (e.AppreciationSupprimee >= 0) SupprimerAppreciation();
  if (e.ServiceSupprime >= 0) SupprimerService();
}

void TCarnetDeNotes::TEtat::NouvelleSousMatiere() {
  TBaseXiVlm& c = Carnet();
  const uint32_t service = PremierServiceDeClasse();
  const uint32_t matiere = Ligne<TypeService>(c.XiService(), service).NumeroMatiere;
  for (const uint32_t numero : *c.XiSousMatiere()) {
    const TypeSousMatiere& existante = Ligne<TypeSousMatiere>(c.XiSousMatiere(), numero);
    if (existante.NumeroMatiereMere == matiere &&
        !UtilitaireFormatage::DiffereSansCasseNiAccents(existante.Libelle, Options.Editions.NouvelleSousMatiere))
      throw Exception(u"La sous-matière « " + Options.Editions.NouvelleSousMatiere + u" » existe déjà");
  }
  TypeSousMatiere sousMatiere;
  c.XiSousMatiere()->InitialiserArticle(sousMatiere);
  sousMatiere.NumeroMatiereMere = matiere;
  sousMatiere.Libelle = Options.Editions.NouvelleSousMatiere;
  CompteRendu.IdentSousMatiere = c.XiSousMatiere()->GetIdentDeNumero(Creer(c.XiSousMatiere(), sousMatiere));
}

void TCarnetDeNotes::TEtat::RenommerNiveau() {
  TBaseXiVlm& c = Carnet();
  const uint32_t classe = Ligne<TypeService>(c.XiService(), PremierServiceDeClasse()).NumeroClasse;
  const uint32_t numero = Ligne<TypeClasse>(c.XiClasse(), classe).NumeroNiveau;
  if (numero == 0) throw Exception(u"La classe du professeur n'a pas de niveau");
  TypeNiveau niveau = Ligne<TypeNiveau>(c.XiNiveau(), numero);
  const Chaine& nouveau = Options.Editions.NiveauRenomme;
  if (nouveau == niveau.Libelle || UtilitaireFormatage::DiffereSansCasseNiAccents(nouveau, niveau.Libelle))
    throw Exception(u"Le niveau « " + niveau.Libelle + u" » ne peut être renommé « " + nouveau +
                    u" » : le nouveau libellé doit n'en différer que par les accents ou la casse");
  niveau.Libelle = nouveau;
  Modifier(c.XiNiveau(), numero, niveau);
  CompteRendu.IdentNiveau = niveau.Ident;
}

void TCarnetDeNotes::TEtat::NouveauVoeu() {
  TBaseXiVlm& c = Carnet();
  const uint32_t classe = Ligne<TypeService>(c.XiService(), PremierServiceDeClasse()).NumeroClasse;
  const uint32_t eleve = ElevesDeClasse(classe).front();
  const std::vector<uint32_t> orientations = NumerosDe(c.XiOrientation());
  if (orientations.empty()) throw Exception(u"Le carnet de notes n'a aucune orientation pour un vœu");
  TypeOrientationEleve voeu;
  c.XiOrientationEleve()->InitialiserArticle(voeu);
  voeu.NumeroEleve = eleve;
  voeu.GenreOrientation = CO_DemandeFamilleT2;
  voeu.Ordre = 1;
  for (const uint32_t numero : *c.XiOrientationEleve()) {
    const TypeOrientationEleve& autre = Ligne<TypeOrientationEleve>(c.XiOrientationEleve(), numero);
    if (autre.NumeroEleve == eleve && autre.GenreOrientation == voeu.GenreOrientation)
      voeu.Ordre = std::max(voeu.Ordre, autre.Ordre + 1);
  }
  voeu.NumeroOrientation = orientations[Tirage.Entier(static_cast<uint32_t>(orientations.size()))];
  voeu.Commentaire = Options.Editions.CommentaireVoeu;
  // Where a wish was entered is not kept in a base: the row's default.
  CompteRendu.IdentVoeu = c.XiOrientationEleve()->GetIdentDeNumero(Creer(c.XiOrientationEleve(), voeu));
}

void TCarnetDeNotes::TEtat::NouveauDevoir() {
  TBaseXiVlm& c = Carnet();
  const uint32_t service = PremierServiceDeClasse();
  ServicesUtilises.insert(service);
  uint32_t periode = 0;
  for (const uint32_t numero : *c.XiRelationPeriodeNotationService()) {
    const auto& lien = Ligne<TypeRelationPeriodeNotationService>(c.XiRelationPeriodeNotationService(), numero);
    if (lien.NumeroService == service) {
      periode = lien.NumeroPeriodeNotation;
      break;
    }
  }
  if (periode == 0) throw Exception(u"Le service du nouveau devoir n'a aucune période de notation");
  const TDateTime date = Options.Editions.DateNouveauDevoir;
  TypeDevoir devoir;
  c.XiDevoir()->InitialiserArticle(devoir);
  devoir.IdentifiantGUID = Tirage.Guid();
  devoir.NumeroService = service;
  devoir.DateDevoir = date;
  devoir.Coefficient = cNoteCoefficientNeutre;
  devoir.Bareme = cNoteBaremeParDefaut;
  devoir.NatureDevoir = u"Contrôle";
  devoir.Commentaire = u"Devoir du carnet de notes";
  devoir.ModificationClient = true;
  devoir.DateCreation = InstantCarnet();
  devoir.DatePublication = date + 7;
  // The selection flags are not stored: a row read is selected in the list,
  // not in the period.
  devoir.EstExtraitListe = true;
  devoir.EstExtraitPeriode = false;
  const uint32_t numeroDevoir = Creer(c.XiDevoir(), devoir);
  CompteRendu.IdentNouveauDevoir = devoir.Ident;
  TypeRelationDevoirService lien;
  c.XiRelationDevoirService()->InitialiserArticle(lien);
  lien.NumeroDevoir = numeroDevoir;
  lien.NumeroService = service;
  lien.NumeroPeriodeNotationPrincipale = periode;
  Creer(c.XiRelationDevoirService(), lien);
  for (const uint32_t eleve : ElevesDeClasse(Ligne<TypeService>(c.XiService(), service).NumeroClasse)) {
    TypeNoteDEleve note;
    c.XiNoteDEleve()->InitialiserArticle(note);
    note.NumeroEleve = eleve;
    note.NumeroDevoir = numeroDevoir;
    note.Note = Tirage.Note();
    Creer(c.XiNoteDEleve(), note);
    CompteRendu.IdentsNotesNouveauDevoir.push_back(note.Ident);
  }
}

void TCarnetDeNotes::TEtat::ModifierNotes() {
  TBaseXiVlm& c = Carnet();
  const auto nombre = static_cast<size_t>(Options.Editions.NotesModifiees);
  const std::vector<uint32_t> services = ServicesDuProprietaire();
  for (const uint32_t numero : *c.XiDevoir()) {
    TypeDevoir devoir = Ligne<TypeDevoir>(c.XiDevoir(), numero);
    if (devoir.Ident == CompteRendu.IdentNouveauDevoir ||
        std::find(services.begin(), services.end(), devoir.NumeroService) == services.end())
      continue;
    std::vector<uint32_t> notes;
    for (const uint32_t n : *c.XiNoteDEleve())
      if (Ligne<TypeNoteDEleve>(c.XiNoteDEleve(), n).NumeroDevoir == numero) notes.push_back(n);
    if (notes.size() < nombre) continue;
    for (size_t i = 0; i < nombre; ++i) {
      TypeNoteDEleve note = Ligne<TypeNoteDEleve>(c.XiNoteDEleve(), notes[i]);
      const TypeNote ancienne = note.Note;
      do note.Note = Tirage.Note();
      while (note.Note == ancienne);
      Modifier(c.XiNoteDEleve(), notes[i], note);
      CompteRendu.IdentsNotesModifiees.push_back(note.Ident);
    }
    devoir.ModificationClient = true;
    Modifier(c.XiDevoir(), numero, devoir);
    CompteRendu.IdentDevoirModifie = devoir.Ident;
    ServicesUtilises.insert(devoir.NumeroService);
    return;
  }
  throw Exception(u"Aucun devoir du professeur n'a " + UIntToStr(static_cast<uint32_t>(nombre)) + u" notes");
}

void TCarnetDeNotes::TEtat::SupprimerAppreciation() {
  TBaseXiVlm& c = Carnet();
  const std::vector<uint32_t> services = ServicesDuProprietaire();
  std::vector<uint32_t> appreciations;
  for (const uint32_t numero : *c.XiAppreciation())
    if (std::find(services.begin(), services.end(),
                  Ligne<TypeAppreciation>(c.XiAppreciation(), numero).NumeroService) != services.end())
      appreciations.push_back(numero);
  const auto rang = static_cast<size_t>(Options.Editions.AppreciationSupprimee);
  if (rang >= appreciations.size())
    throw Exception(u"Le professeur n'a pas d'appréciation de rang " + UIntToStr(static_cast<uint32_t>(rang)) +
                    u" (" + UIntToStr(static_cast<uint32_t>(appreciations.size())) + u" appréciations)");
  const uint32_t numero = appreciations[rang];
  ServicesUtilises.insert(Ligne<TypeAppreciation>(c.XiAppreciation(), numero).NumeroService);
  CompteRendu.IdentAppreciationSupprimee = c.XiAppreciation()->GetIdentDeNumero(numero);
  SupprimerEnCascade(c.XiAppreciation(), numero);
}

void TCarnetDeNotes::TEtat::SupprimerService() {
  TBaseXiVlm& c = Carnet();
  std::vector<uint32_t> services;
  for (const uint32_t numero : ServicesDuProprietaire())
    if (ServicesUtilises.count(numero) == 0) services.push_back(numero);
  const auto rang = static_cast<size_t>(Options.Editions.ServiceSupprime);
  if (rang >= services.size())
    throw Exception(u"Le professeur n'a pas de service de rang " + UIntToStr(static_cast<uint32_t>(rang)) +
                    u" (" + UIntToStr(static_cast<uint32_t>(services.size())) + u" services libres)");
  CompteRendu.IdentServiceSupprime = c.XiService()->GetIdentDeNumero(services[rang]);
  SupprimerEnCascade(c.XiService(), services[rang]);
}

void TCarnetDeNotes::TEtat::SupprimerEnCascade(TXiClientServeur_* ATable, uint32_t ANumero) {
  std::set<std::pair<TXiClientServeur_*, uint32_t>> vus;
  Supprimer(ATable, ANumero, vus);
  // The lists keep the whole cascade: a kept row that names a row deleted
  // with it is written with the ident of that row, kept too.
  TArticlesSupprimes* supprimes = Carnet().ParametresTessarin()->GetArticlesSupprimes();
  std::set<TXiClientServeur_*> tables;
  for (const auto& vu : vus) tables.insert(vu.first);
  for (TXiClientServeur_* table : tables) {
    TXiClientServeur_* copies = supprimes->GetArticles(table);
    if (copies == nullptr) continue;
    for (const uint32_t copie : NumerosDe(copies))
      CompteRendu.Conserves.insert(VersUtf8(table->ClassName()) + " " +
                                   std::to_string(copies->GetIdentDeNumero(copie)));
  }
}

void TCarnetDeNotes::TEtat::Supprimer(TXiClientServeur_* ATable, uint32_t ANumero,
                                      std::set<std::pair<TXiClientServeur_*, uint32_t>>& AVus) {
  if (!AVus.insert({ATable, ANumero}).second || !ATable->ArticleExiste(ANumero)) return;
  // What refers to the row goes first, as the grade-book program deletes
  // it; a sub-service names its parent by ident.
  for (TImplReferencement* reference : std::vector<TImplReferencement*>(ATable->ReferencementsEntrants())) {
    TypeListeCardinal referants;
    reference->ListeNumerosReferencant(ATable, ANumero, referants, true);
    for (int32_t i = 0; i < referants.Count(); ++i) Supprimer(reference->Owner(), referants.Element(i), AVus);
  }
  TBaseXiVlm& c = Carnet();
  if (ATable == c.XiService()) {
    const uint32_t ident = c.XiService()->GetIdentDeNumero(ANumero);
    for (const uint32_t numero : NumerosDe(c.XiService())) {
      const TypeService& service = Ligne<TypeService>(c.XiService(), numero);
      if (numero != ANumero && (service.IdentServicePere == ident || service.IdentServiceRattachement == ident))
        Supprimer(c.XiService(), numero, AVus);
    }
  }
  CompteRendu.Supprimes.insert(VersUtf8(ATable->ClassName()) + " " +
                               std::to_string(ATable->GetIdentDeNumero(ANumero)));
  c.ParametresTessarin()->GetArticlesSupprimes()->AjouterArticleSupprime(ATable, ANumero);
  if (!ATable->TXiCourant::Supprimer(ANumero))
    throw Exception(u"Suppression refusée dans le carnet de notes : " + ATable->ClassName());
}

TCarnetDeNotes::TCarnetDeNotes(TBaseXiVlm& AEcole, const TOptionsCarnet& AOptions)
    : FEtat(std::make_unique<TEtat>(AEcole, AOptions)) {
  FEtat->Construire();
}

TCarnetDeNotes::~TCarnetDeNotes() = default;

TBaseXiVlm& TCarnetDeNotes::Base() const { return FEtat->Carnet(); }

TNetBase* TCarnetDeNotes::NetBase() const { return FEtat->Couple.Base.get(); }

uint32_t TCarnetDeNotes::ProfesseurEcole() const { return FEtat->ProfesseurEcole; }

uint32_t TCarnetDeNotes::ProfesseurCarnet() const { return FEtat->ProfesseurCarnet; }

const TCompteRenduEditions& TCarnetDeNotes::CompteRendu() const { return FEtat->CompteRendu; }

uint32_t TCarnetDeNotes::NumeroCarnet(const Chaine& ATable, uint32_t ANumeroEcole) const {
  TXiClientServeur_* table = TableDeClasse(FEtat->Ecole, ATable);
  const auto numeros = FEtat->Numeros.find(table);
  if (numeros == FEtat->Numeros.end()) return 0;
  const auto numero = numeros->second.find(ANumeroEcole);
  return numero != numeros->second.end() ? numero->second : 0;
}

std::vector<uint8_t> TCarnetDeNotes::Flux() const {
  const THorlogeFixee horloge;
  TBytesStream flux;
  TBinaryFormatterWithSize formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
  IPtr<IResultat> erreur;
  try {
    FEtat->Couple.Base->Ecrire(&formatter, nullptr, erreur, nullptr);
  } catch (EExceptionNet& e) {
    const IPtr<IResultat> resultat = e.GetResultat();
    throw Exception(u"Écriture du carnet de notes impossible : " + (resultat ? TexteResultat(resultat) : e.Message()));
  }
  if (erreur && erreur->EstErreur()) throw Exception(u"Écriture du carnet de notes impossible : " + TexteResultat(erreur));
  return flux.Octets();
}

// ------------------------------------------------------------------ reading back

struct TCarnetRelu::TEtat {
  explicit TEtat(int32_t ANumeroBase) : Couple(ANumeroBase) {}
  TCoupleCarnet Couple;
};

TCarnetRelu::TCarnetRelu(const std::vector<uint8_t>& AFlux, int32_t ANumeroBase)
    : FEtat(std::make_unique<TEtat>(ANumeroBase)) {
  TNetBaseClientServeurVLM& base = *FEtat->Couple.Base;
  TBytesStream flux(AFlux);
  TBinaryFormatterWithSize formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
  IPtr<IResultat> erreur;
  // As the import reads a grade book: an imported stream.
  base.DebuterOperation(onb_ImportFluxAgglomere);
  try {
    base.LireDepuisFluxAgglomere(&formatter, nullptr, erreur);
  } catch (EExceptionNet& e) {
    base.TerminerOperation(onb_ImportFluxAgglomere);
    const IPtr<IResultat> resultat = e.GetResultat();
    throw Exception(u"Carnet de notes illisible : " + (resultat ? TexteResultat(resultat) : e.Message()));
  } catch (const Exception& e) {
    base.TerminerOperation(onb_ImportFluxAgglomere);
    throw Exception(u"Carnet de notes illisible : " + e.Message());
  }
  base.TerminerOperation(onb_ImportFluxAgglomere);
  if (erreur && erreur->EstErreur()) throw Exception(u"Carnet de notes illisible : " + TexteResultat(erreur));
}

TCarnetRelu::~TCarnetRelu() = default;

TBaseXiVlm& TCarnetRelu::Base() const { return *FEtat->Couple.BaseXi; }

TNetBase* TCarnetRelu::NetBase() const { return FEtat->Couple.Base.get(); }

// ------------------------------------------------------------------ comparison

namespace {

// The ident of the row a reference field names; the field's value when it
// names none.
uint32_t IdentReference(TXiClientServeur_* ATable, const TInfoChamp* AChamp, const void* ARecord, bool& AReference) {
  AReference = false;
  for (TReferencement* reference : ATable->Referencements()) {
    if (reference->Champ() != AChamp) continue;
    TXiClientServeur_* destination = reference->TableDestination(ARecord);
    if (destination == nullptr) return 0;
    AReference = true;
    const uint32_t numero = reference->NumeroReference(ARecord);
    return numero != 0 ? destination->GetIdentDeNumero(numero) : 0;
  }
  return 0;
}

}  // namespace

std::set<std::string> DifferencesParIdent(TBaseXiVlm& AAvant, TBaseXiVlm& AApres) {
  if (AAvant.NbTables() != AApres.NbTables()) throw Exception(u"Les deux bases n'ont pas les mêmes tables");
  std::set<std::string> lignes;
  for (int32_t rang = 0; rang < AAvant.NbTables(); ++rang) {
    TXiClientServeur_* avant = AAvant.GetTableParRang(rang);
    TXiClientServeur_* apres = AApres.GetTableParRang(rang);
    if (avant->ClassName() != apres->ClassName()) throw Exception(u"Les deux bases n'ont pas les mêmes tables");
    const std::string nom = VersUtf8(avant->ClassName());
    // A row's key: its ident and, among the rows of that ident (a table
    // whose idents may repeat), its rank in number order; its rank alone
    // in a table without idents.
    const bool parIdent = avant->IndexIdent() != nullptr;
    using TCle = std::pair<uint32_t, uint32_t>;
    const auto cles = [&](TXiClientServeur_* ATable, const std::vector<uint32_t>& ANumeros) {
      std::map<TCle, uint32_t> parCle;
      std::map<uint32_t, uint32_t> occurrences;
      for (size_t i = 0; i < ANumeros.size(); ++i) {
        const uint32_t ident = parIdent ? ATable->GetIdentDeNumero(ANumeros[i]) : static_cast<uint32_t>(i + 1);
        parCle[{ident, occurrences[ident]++}] = ANumeros[i];
      }
      return parCle;
    };
    const auto texteCle = [&](const TCle& ACle) {
      return nom + " " + std::to_string(ACle.first) + (ACle.second != 0 ? "#" + std::to_string(ACle.second) : "");
    };
    const std::map<TCle, uint32_t> parCleAvant = cles(avant, NumerosDe(avant));
    const std::map<TCle, uint32_t> parCleApres = cles(apres, NumerosDe(apres));
    for (const auto& [cle, numeroAvant] : parCleAvant) {
      const auto trouve = parCleApres.find(cle);
      if (trouve == parCleApres.end()) {
        lignes.insert(texteCle(cle) + " absent");
        continue;
      }
      const void* recordAvant = avant->RecordDeNumero(numeroAvant);
      const void* recordApres = apres->RecordDeNumero(trouve->second);
      for (const TInfoChamp* champ : avant->GetInfosChamps()->CompareContenus(recordAvant, recordApres)) {
        bool referenceAvant = false, referenceApres = false;
        const uint32_t identAvant = IdentReference(avant, champ, recordAvant, referenceAvant);
        const uint32_t identApres = IdentReference(apres, champ, recordApres, referenceApres);
        if (referenceAvant && referenceApres && identAvant == identApres && identAvant != 0) continue;
        lignes.insert(texteCle(cle) + " " + VersUtf8(champ->NomChamp()));
      }
    }
    for (const auto& [cle, numero] : parCleApres)
      if (parCleAvant.count(cle) == 0) lignes.insert(texteCle(cle) + " ajouté");
  }
  return lignes;
}

// ------------------------------------------------------------------ the program

std::vector<uint8_t> LireFichier(const Chaine& AFichier) {
  std::ifstream fichier(VersUtf8(AFichier), std::ios::binary);
  if (!fichier) throw Exception(u"Fichier illisible : " + AFichier);
  return std::vector<uint8_t>{std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>()};
}

namespace {

// A folder of the process's own under the temporary folder, removed with
// the object.
class TDossierTemporaire {
 public:
  TDossierTemporaire() {
    std::string modele = (fs::temp_directory_path() / "mk-carnet-XXXXXX").string();
    if (::mkdtemp(modele.data()) == nullptr) throw Exception(u"Dossier temporaire impossible à créer");
    FDossier = modele;
  }
  ~TDossierTemporaire() {
    std::error_code code;
    fs::remove_all(FDossier, code);
  }
  Chaine Chemin(const char* ANom) const { return DepuisUtf8((FDossier / ANom).string()); }

 private:
  fs::path FDossier;
};

std::vector<TCompteTableCarnet> Compter(TNetBase& ABase) {
  std::vector<TCompteTableCarnet> comptes;
  for (int32_t i = 0; i < ABase.NbNetXi(); ++i) {
    TNetXi* netXi = ABase.GetNetXi(i);
    if (netXi == nullptr || netXi->GetXi() == nullptr || netXi->GetXi()->NbArticles() == 0) continue;
    comptes.push_back({netXi->GetNom(), netXi->GetXi()->NbArticles()});
  }
  return comptes;
}

}  // namespace

std::vector<TCompteTableCarnet> Generer(const TOptionsProgramme& AOptions) {
  if (AOptions.Sortie.empty()) throw Exception(u"Aucun fichier de sortie");
  GenerateurBaseScolaire::PreparerProgramme();
  std::vector<uint8_t> octets;
  std::vector<TCompteTableCarnet> comptes;
  {
    const TDossierTemporaire dossier;
    GenerateurBaseScolaire::TOptionsGeneration generation;
    generation.Graine = AOptions.Graine;
    generation.Taille = GenerateurBaseScolaire::TypeTailleBase::Petite;
    generation.Sortie = dossier.Chemin("ecole.vlm");
    GenerateurBaseScolaire::Generer(generation);
    const GenerateurBaseScolaire::TBaseScolaireRelue ecole(generation.Sortie, 0);
    TOptionsCarnet carnet = AOptions.Carnet;
    carnet.Graine = AOptions.Graine;
    const TCarnetDeNotes carnetDeNotes(*ecole.Base(), carnet);
    octets = carnetDeNotes.Flux();
    comptes = Compter(*carnetDeNotes.NetBase());
  }
  // Written whole or not at all: a copy beside the output, renamed over it.
  const fs::path sortie(VersUtf8(AOptions.Sortie));
  const fs::path provisoire = sortie.string() + ".tmp";
  {
    std::ofstream fichier(provisoire, std::ios::binary | std::ios::trunc);
    if (!fichier) throw Exception(u"Écriture impossible : " + AOptions.Sortie);
    fichier.write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
    fichier.close();
    if (!fichier) {
      std::error_code code;
      fs::remove(provisoire, code);
      throw Exception(u"Écriture impossible : " + AOptions.Sortie);
    }
  }
  std::error_code code;
  fs::rename(provisoire, sortie, code);
  if (code) {
    fs::remove(provisoire, code);
    throw Exception(u"Écriture impossible : " + AOptions.Sortie);
  }
  if (!AOptions.Relire) return comptes;
  const TCarnetRelu relu(LireFichier(AOptions.Sortie), AOptions.Carnet.NumeroBase + 1);
  return Compter(*relu.NetBase());
}

}  // namespace GenerateurCarnetDeNotes
