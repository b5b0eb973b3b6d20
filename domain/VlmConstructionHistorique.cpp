#include "domain/VlmConstructionHistorique.h"

#include <optional>
#include <set>
#include <vector>

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "datacore/Progression.h"
#include "domain/MoyenneAnnuelleClasse.h"
#include "domain/OutilsCurseur.h"
#include "domain/RessourcesHistorique.h"
#include "domain/ServiceTrv_RelationPeriodeNotationService.h"
#include "domain/TraitementsTrv_Historique.h"
#include "domain/VlmClasse.h"
#include "domain/VlmOutilsBase.h"
#include "domain/VlmPeriodeNotation.h"
#include "foundation/BaseCourante.h"
#include "foundation/Erreur.h"
#include "foundation/TypeListe.h"
#include "platform/BoucleMessages.h"
#include "platform/DateHeure.h"
#include "platform/Format.h"
#include "queries/Requetes_CalculMoyenne.h"
#include "queries/Requetes_Eleve.h"
#include "shell/I_JournalEvenements.h"
#include "shell/RessourcesShell.h"
#include "tables/common/CleIndex.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/marks/TableTrv_Historique.h"
#include "tables/marks/TableTrv_Service.h"

bool TXiMoyenneAnnuelleClasseService::Trouver(uint32_t ANumeroService, TypeNote& AMoyenneAnnuelle) const {
  const auto trouve = FMoyennes.find(ANumeroService);
  if (trouve == FMoyennes.end()) return false;
  AMoyenneAnnuelle = trouve->second;
  return true;
}

namespace VlmConstructionHistorique {

namespace {

void Journaliser(const Chaine& ADescription, const Chaine& ADetail, bool AErreur) {
  const IPtr<IJournauxEvenements> journaux = GetJournauxEvenements();
  if (!journaux) return;
  journaux->AjouterEvenement(u"Base",
                             LoadResString(AErreur ? I_JournalEvenements_RS_PrioriteErreur
                                                   : I_JournalEvenements_RS_PrioriteInfo),
                             ADescription, ADetail, 1);
}

// The weight of a row, journaled when its Occurrence is beyond what a
// weight carries.
TypeNote PoidsDeLigne(const TypeHistorique& ALigne) {
  if (ALigne.Occurrence > 255)
    Journaliser(LoadResString(rsDomaineHistoriquePoidsLimite),
                Format(LoadResString(rsDomaineHistoriqueLignePoids),
                       {static_cast<int64_t>(ALigne.NumeroEleve), static_cast<int64_t>(ALigne.Annee),
                        static_cast<int64_t>(ALigne.NumeroMetaMatiere), static_cast<int64_t>(ALigne.Occurrence)}),
                false);
  return PoidsOccurrence(ALigne.Occurrence);
}

bool MemeProfesseur(const TypeHistorique& A, const TypeHistorique& B) {
  return A.NumeroProfesseur == B.NumeroProfesseur && A.GenreProfesseurHistorique == B.GenreProfesseurHistorique;
}

// A's subject, teacher and class each become 0 where they differ from B's.
void AnnulerDifferences(TypeHistorique& A, const TypeHistorique& B) {
  if (A.NumeroMatiere != B.NumeroMatiere) A.NumeroMatiere = 0;
  if (!MemeProfesseur(A, B)) {
    A.NumeroProfesseur = 0;
    A.GenreProfesseurHistorique = PH_Professeur;
  }
  if (A.NumeroClasse != B.NumeroClasse) A.NumeroClasse = 0;
}

// Merges C's averages into ALigne (weight its Occurrence against 1.00), its
// Occurrence growing by one when its pupil average was a numeric mark.
void Fusionner(TypeHistorique& ALigne, const TypeHistorique& C) {
  const TypeNote poids = PoidsDeLigne(ALigne);
  const bool numerique = Type_Note::EstNoteNumerique(ALigne.MoyenneEleve);
  ALigne.MoyenneEleve = CombinerMoyennes(ALigne.MoyenneEleve, C.MoyenneEleve, poids, cNoteCoefficientNeutre);
  ALigne.MoyenneClasse = CombinerMoyennes(ALigne.MoyenneClasse, C.MoyenneClasse, poids, cNoteCoefficientNeutre);
  if (numerique) ++ALigne.Occurrence;
}

// Creates ARecord as a parent row of its own: its IdentHistoriquePere
// becomes its Ident. AIdent receives that Ident; False when a call failed.
bool CreerPere(TypeHistorique ARecord, TXiHistorique& ATable, uint32_t& AIdent) {
  AIdent = 0;
  ARecord.EstPere = true;
  ARecord.IdentHistoriquePere = 0;
  if (!TraitementsTrv_Historique::CreerSurModele(ARecord)) return false;
  TypeHistorique cree;
  if (!OutilsCurseur::LireCourant(&ATable, cree)) return false;
  AIdent = cree.Ident;
  return TraitementsTrv_Historique::ModifierIdentPereCourant(cree.Ident);
}

}  // namespace

TypeNote PoidsOccurrence(uint32_t AOccurrence) {
  return static_cast<TypeNote>((AOccurrence > 255 ? 255u : AOccurrence) << 8);
}

TypeNote CombinerMoyennes(TypeNote AMoyenneA, TypeNote AMoyenneB, TypeNote APoidsA, TypeNote APoidsB) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->RequetesCalculMoyenne() == nullptr) return cNoteIndefinie;
  const TRequetesCalculMoyenne& calcul = *base->RequetesCalculMoyenne();
  TypeTableauDeNotes notes;
  notes.Reinitialiser();
  calcul.AjouterNote(AMoyenneA, APoidsA, false, false, false, calcul.BaremeParDefaut(), false, notes);
  calcul.AjouterNote(AMoyenneB, APoidsB, false, false, false, calcul.BaremeParDefaut(), false, notes);
  return calcul.CalculerMoyenne(notes, true, cNoteCoefficientNeutre, cNoteCoefficientNeutre,
                                Type_Arrondi::TypeArrondi::PasDArrondi);
}

bool EnregistrerHistorique(const TypeHistorique& AHistorique, bool ASurBaseCourante) {
  std::optional<Stockage::TGardeBaseCourante> garde;
  if (ASurBaseCourante) garde.emplace(0);
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiHistorique() == nullptr) return false;
  TXiHistorique& table = *base->XiHistorique();
  TGardeCurseur gardeCurseur(&table);
  const TypeHistorique& C = AHistorique;

  // The parent of the line: the first parent row of the line in key order.
  TypeListeCardinal ligne;
  AjouterNumerosDeCle(table.FIndexCle,
                      {C.Annee, C.NumeroNiveau, C.GenreEleveHistorique, C.NumeroEleve, C.NumeroMetaMatiere}, ligne);
  uint32_t numeroPere = 0;
  TypeHistorique P{};
  for (int32_t i = 0; i < ligne.Count() && numeroPere == 0; ++i) {
    TypeHistorique lu;
    if (table.TryLireArticle(ligne.Element(i), lu) && lu.EstPere) {
      numeroPere = ligne.Element(i);
      P = lu;
    }
  }

  if (numeroPere == 0) {
    TypeHistorique nouveau = C;
    nouveau.Occurrence = 1;
    uint32_t ident = 0;
    return CreerPere(nouveau, table, ident);
  }
  if (!Type_Note::EstNoteNumerique(C.MoyenneEleve)) return true;

  if (P.NumeroProfesseur != 0 && P.NumeroClasse != 0 && P.NumeroMatiere != 0) {
    // A single result so far.
    TypeHistorique B = C;
    AnnulerDifferences(B, P);
    const TypeNote poids = PoidsDeLigne(P);
    B.MoyenneEleve = CombinerMoyennes(P.MoyenneEleve, C.MoyenneEleve, poids, cNoteCoefficientNeutre);
    B.MoyenneClasse = CombinerMoyennes(P.MoyenneClasse, C.MoyenneClasse, poids, cNoteCoefficientNeutre);
    if (B.NumeroMatiere != 0 && B.NumeroProfesseur != 0 && B.NumeroClasse != 0) {
      TypeHistorique modifie = P;
      ++modifie.Occurrence;
      modifie.MoyenneEleve = B.MoyenneEleve;
      modifie.MoyenneClasse = B.MoyenneClasse;
      return TraitementsTrv_Historique::Modifier(numeroPere, modifie);
    }
    // The line becomes a family: a new parent over the old row and C.
    B.Occurrence = Type_Note::EstNoteNumerique(P.MoyenneEleve) ? P.Occurrence + 1 : 1;
    uint32_t identPere = 0;
    if (!CreerPere(B, table, identPere)) return false;
    TypeHistorique ancien = P;
    ancien.IdentHistoriquePere = identPere;
    ancien.EstPere = false;
    bool reussi = TraitementsTrv_Historique::Modifier(numeroPere, ancien);
    TypeHistorique enfant = C;
    enfant.Occurrence = 1;
    enfant.IdentHistoriquePere = identPere;
    enfant.EstPere = false;
    reussi = TraitementsTrv_Historique::CreerSurModele(enfant) && reussi;
    return reussi;
  }

  // A merged parent.
  TypeHistorique pere = P;
  AnnulerDifferences(pere, C);
  Fusionner(pere, C);
  bool reussi = TraitementsTrv_Historique::Modifier(numeroPere, pere);
  const uint32_t numeroEnfant =
      table.NumeroHistorique(C.Annee, C.NumeroNiveau, C.GenreEleveHistorique, C.NumeroEleve, C.NumeroMetaMatiere,
                             C.NumeroMatiere, C.GenreProfesseurHistorique, C.NumeroProfesseur,
                             C.GenreClasseHistorique, C.NumeroClasse);
  TypeHistorique D;
  if (numeroEnfant != 0 && numeroEnfant != numeroPere && table.TryLireArticle(numeroEnfant, D)) {
    Fusionner(D, C);
    return TraitementsTrv_Historique::Modifier(numeroEnfant, D) && reussi;
  }
  TypeHistorique enfant = C;
  enfant.Occurrence = 1;
  enfant.IdentHistoriquePere = P.Ident;
  enfant.EstPere = false;
  return TraitementsTrv_Historique::CreerSurModele(enfant) && reussi;
}

namespace {

// The marking kind in force, set to the class's for the time of the class.
class TGardeGenreNotation {
 public:
  explicit TGardeGenreNotation(TypeGenreNotation AGenre)
      : FGenre(VlmPeriodeNotation::Selection().GenreNotationSelection) {
    VlmPeriodeNotation::Selection().GenreNotationSelection = AGenre;
  }
  ~TGardeGenreNotation() { VlmPeriodeNotation::Selection().GenreNotationSelection = FGenre; }
  TGardeGenreNotation(const TGardeGenreNotation&) = delete;
  TGardeGenreNotation& operator=(const TGardeGenreNotation&) = delete;

 private:
  TypeGenreNotation FGenre;
};

// Ends the wait screen in every case.
class TGardeProgression {
 public:
  explicit TGardeProgression(IProgression* AProgression) : FProgression(AProgression) {}
  ~TGardeProgression() {
    if (FProgression != nullptr) FProgression->Masquer();
  }
  TGardeProgression(const TGardeProgression&) = delete;
  TGardeProgression& operator=(const TGardeProgression&) = delete;

 private:
  IProgression* FProgression;
};

void AjouterEchec(IPtr<IResultat>& AEchecs, const Chaine& AMessage) {
  if (!AEchecs) AEchecs = NouvelleErreur(LoadResString(rsDomaineHistoriqueEchecs));
  AEchecs->AjouterResultat(NouvelleErreur(AMessage));
}

// The subject services of the pupil over the year, in his last class of
// the year, each filed.
void EnregistrerEleve(TBaseXiTrv& ABase, uint32_t AEleve, uint32_t AAnnee, TDateTime ADebut, TDateTime AFin,
                      const TXiMoyenneAnnuelleClasseService& AMoyennesClasse, IPtr<IResultat>& AEchecs) {
  const uint32_t derniereClasse = ABase.RequetesEleve()->DerniereClasseDEleveSurAnnee(AEleve);
  std::vector<uint32_t> services;
  VlmOutilsBase::ParcourirServicesDeLEleve(
      [&] {
        services.push_back(OutilsCurseur::NumeroCourant(ABase.XiService()));
        return false;
      },
      AEleve, ADebut, AFin);
  for (const uint32_t numeroService : services) {
    TypeService service;
    if (!ABase.XiService()->TryLireArticle(numeroService, service)) continue;
    if (service.GenreService != GS_Matiere || service.NumeroClasse == 0 || service.NumeroClasse != derniereClasse)
      continue;
    TypeMatiere matiere{};
    ABase.XiMatiere()->TryLireArticle(service.NumeroMatiere, matiere);
    TypeHistorique C{};
    C.Annee = AAnnee;
    C.GenreEleveHistorique = EH_Eleve;
    C.NumeroEleve = AEleve;
    C.NumeroMatiere = service.NumeroMatiere;
    C.NumeroMetaMatiere = matiere.NumeroMetaMatiere;
    C.GenreProfesseurHistorique = PH_Professeur;
    C.NumeroProfesseur = service.NumeroProfesseur;
    C.GenreClasseHistorique = CH_Classe;
    C.NumeroClasse = service.NumeroClasse;
    C.NumeroNiveau = ABase.XiClasse()->GetNumeroNiveau(service.NumeroClasse);
    C.NumeroEtablissement = ABase.XiClasse()->GetNumeroEtablissement(derniereClasse);
    TypeNote brute = cNoteIndefinie;
    ServiceTrv_RelationPeriodeNotationService::CalculerMoyennesAnnuellesDEleve(
        AEleve, numeroService, 0, service.NumeroClasse, nullptr, C.MoyenneEleve, brute);
    if (!AMoyennesClasse.Trouver(numeroService, C.MoyenneClasse)) C.MoyenneClasse = cNoteIndefinie;
    if (!EnregistrerHistorique(C, true))
      AjouterEchec(AEchecs, Format(LoadResString(rsDomaineHistoriqueEchecEnregistrement),
                                   {static_cast<int64_t>(AEleve), static_cast<int64_t>(C.NumeroMatiere),
                                    static_cast<int64_t>(C.NumeroClasse)}));
  }
}

}  // namespace

IPtr<IResultat> ConstruireHistorique(IProgression* AProgression) {
  Stockage::TGardeBaseCourante garde(0);
  TGardeProgression gardeProgression(AProgression);
  IPtr<IResultat> echecs;
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiHistorique() == nullptr || base->ParametresAnnee() == nullptr ||
      base->XiClasse() == nullptr || base->XiService() == nullptr || base->XiRelationRessourceEleve() == nullptr)
    return echecs;
  const TDateTime debut = base->ParametresAnnee()->GetPremiereDate();
  const TDateTime fin = base->ParametresAnnee()->GetDerniereDate();
  int annee = 0;
  int mois = 0;
  int jour = 0;
  DecodeDate(debut, annee, mois, jour);

  // 1. The year's rows go: the service deletes a parent's children with it.
  TCardinalDynArray peres;
  base->XiHistorique()->NumerosHistoriquesDAnnee(static_cast<uint32_t>(annee), false, peres);
  if (!TraitementsTrv_Historique::SupprimerTableau(peres, peres.Length() - 1))
    AjouterEchec(echecs, Format(LoadResString(rsDomaineHistoriqueEchecSuppression), {static_cast<int64_t>(annee)}));

  // 2. One step per class membership of the year.
  TXiRelationRessourceEleve& relations = *base->XiRelationRessourceEleve();
  if (AProgression != nullptr) {
    AProgression->SetTexte(LoadResString(rsDomaineImportAnneeDerniere));
    AProgression->SetValeurMax(
        static_cast<uint32_t>(relations.NbRelationsDeGenreSurPeriode(TypeGenreRessource::Classe, debut, fin)));
    AProgression->Afficher();
  }

  // 3. Class by class.
  std::set<uint32_t> elevesEnregistres;
  TClasse::ParcourirClasses([&] {
    const uint32_t classe = OutilsCurseur::NumeroCourant(base->XiClasse());
    TGardeGenreNotation gardeGenre(base->XiClasse()->GetGenreNotation(classe));
    TXiMoyenneAnnuelleClasseService moyennesClasse;
    VlmOutilsBase::ParcourirServicesDeLaClasse(
        classe,
        [&] {
          TypeService service;
          if (!OutilsCurseur::LireCourant(base->XiService(), service)) return false;
          if (service.GenreService != GS_Matiere || service.NumeroMatiere == 0) return false;
          TypeMatiere matiere{};
          base->XiMatiere()->TryLireArticle(service.NumeroMatiere, matiere);
          TypeNote brute = cNoteIndefinie;
          TypeNote nette = cNoteIndefinie;
          TypeNote hyper = cNoteIndefinie;
          ServiceTrv_RelationPeriodeNotationService::CalculerMoyenneAnnuelleClasse(matiere.NumeroMetaMatiere, 0,
                                                                                   brute, nette, hyper);
          moyennesClasse.Ajouter(OutilsCurseur::NumeroCourant(base->XiService()), nette);
          return false;
        },
        true);
    const TypeListeCardinal liens =
        relations.GetRelationsDeRessourceSurPeriode(TypeGenreRessource::Classe, classe, debut, fin);
    for (int32_t i = 0; i < liens.Count(); ++i) {
      TypeRelationRessourceEleve lien;
      // A pupil with several memberships of the year is filed once: his
      // services count in his last class only.
      if (relations.TryLireArticle(liens.Element(i), lien) && elevesEnregistres.insert(lien.NumeroEleve).second)
        EnregistrerEleve(*base, lien.NumeroEleve, static_cast<uint32_t>(annee), debut, fin, moyennesClasse, echecs);
      if (AProgression != nullptr) AProgression->Avancer(1);
      while (TraiterMessagePret()) {
      }
    }
    return false;
  });

  if (echecs) {
    Chaine detail;
    for (const IPtr<IResultat>& echec : echecs->GetResultats())
      detail += (detail.empty() ? Chaine() : Chaine(u"\n")) + echec->GetMessage();
    Journaliser(echecs->GetMessage(), detail, true);
  }
  return echecs;
}

}  // namespace VlmConstructionHistorique
