#include "services/school-life/ImplServiceTrv_AbsenceRessource.h"

#include <algorithm>
#include <set>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/CommandeReseauComposee.h"
#include "queries/Requetes_AbsenceRessource.h"
#include "queries/Requetes_Places.h"
#include "queries/Requetes_Substituts.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_AnnulationCours_Direct.h"
#include "services/interfaces/ServiceTrv_RelationAbsenceRessourceProf.h"
#include "services/school-life/Aux_InfosAbsence.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/school-life/TableTrv_AbsenceRessource.h"
#include "tables/timetable/TableTrv_AnnulationCours.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/school-life/TableTrv_RelationAbsenceRessourceProf.h"

MK_DEFINIR_CADRE_SERVICE(TServiceAbsenceRessource, IServiceAbsenceRessource, DescriptionServiceAbsenceRessource,
                         cMasqueClientsTrvEtVlm)

namespace {

// The code under which the change notification hears of resource absences.
constexpr int32_t cChangementAbsencesRessources = 1;
// The last week a set of weeks can hold.
constexpr uint32_t cDerniereSemaine = 55;

bool EstGenreClasseDAbsence(TypeGenreRessource AGenre) {
  return AGenre == TypeGenreRessource::Groupe || AGenre == TypeGenreRessource::Classe ||
         AGenre == TypeGenreRessource::PartieDivision;
}

TypeDomaine DomaineDUneSemaineDAbsence(uint32_t ASemaine) {
  TypeDomaine domaine;
  domaine.Inclure(uint8_t(ASemaine));
  return domaine;
}

// Every status a course can have but a class council's.
TypeEnsembleStatutsCours StatutsSaufConseil() {
  return TypeEnsembleStatutsCours{EnseignementNormal, EnseignementRemplacement, EnseignementAnnule,
                                  EnseignementPermanence};
}

// The walk of the cancellation step and of the substitutes' screens: this
// service creates no cancellation, so the visit only looks.
bool RegarderSeulement(void*, const TInfosCoursSurAbsence&, uint32_t) { return false; }

// The substitutes of the covered courses, gathered week by week.
struct TSubstitutsRassembles {
  TBaseXiTrv* Base;
  std::vector<uint32_t> Substituts;
};

bool RassemblerSubstituts(void* AParametre, const TInfosCoursSurAbsence& AInfos, uint32_t) {
  auto& rassembles = *static_cast<TSubstitutsRassembles*>(AParametre);
  TypeCours cours;
  // The walk stands on the course: its number is the cursor's.
  const uint32_t numero = rassembles.Base->XiCours()->GestionCourant()->NumeroArticleCourant();
  if (!rassembles.Base->XiCours()->TryLireArticle(numero, cours) || cours.Parente == CoursPere) return false;
  TypeListeCardinal substituts;
  rassembles.Base->RequetesSubstituts()->SubstitutsDeCours(numero, DomaineDUneSemaineDAbsence(AInfos.FSemaine), 0,
                                                           substituts);
  for (int32_t i = 0; i < substituts.Count(); ++i) rassembles.Substituts.push_back(substituts.Element(i));
  return false;
}

// The absences of the resource and of the resources tied to it (its
// components, the class or groups that hold it).
void AbsencesDeRessourceEtLiees(TRequetesAbsenceRessource& ARequetes, TypeGenreRessource AGenre,
                                uint32_t ANumeroRessource, TypeListeCardinal& AAbsences) {
  ARequetes.AbsencesDeRessource(AGenre, ANumeroRessource, 0, cAbsencesAvecComposants | cAbsencesAvecContenants,
                                AAbsences);
}

}  // namespace

TXiAbsenceRessource& TServiceAbsenceRessource::Xi() const { return *BaseTrv().XiAbsenceRessource(); }

TRequetesAbsenceRessource& TServiceAbsenceRessource::Requetes() const { return *BaseTrv().RequetesAbsenceRessource(); }

void TServiceAbsenceRessource::Notifier() {
  const IPtr<INotificationChgt> notification = I_NotificationChgt::GetNotificationChgt();
  if (notification) notification->NotifierChangement(cChangementAbsencesRessources);
}

void TServiceAbsenceRessource::VerifierRessource(TypeGenreRessource AGenre, uint32_t ANumeroRessource) const {
  TXiClientServeur_* table = BaseTrv().GetTableDeGenreRessource(AGenre);
  if (table == nullptr) LeverResultatModificationImpossible(&Xi());
  table->VerifierArticleExiste(ANumeroRessource, false);
}

// ------------------------------------------------------------ week places

namespace {

// The week arithmetic of the absences: weeks numbered from 1, seven calendar
// days each; a week place counts the places of the open days only.
struct TSemainesDAbsence {
  explicit TSemainesDAbsence(TBaseXiTrv& ABase) : Places(*ABase.RequetesPlaces()) {
    const TParametresGrille& grille = *ABase.ParametresGrille();
    ParJour = std::max<uint32_t>(grille.GetPlacesParJour(), 1);
    uint32_t ouverts = 0;
    for (size_t jour = 0; jour < 7; ++jour)
      if (grille.GetJoursOuvres()[jour]) ++ouverts;
    DernierePlaceDeSemaine = ouverts == 0 ? 0 : ParJour * ouverts - 1;
  }
  uint32_t Semaine(uint32_t APlace) const { return APlace / (7 * ParJour) + 1; }
  uint32_t Absolue(uint32_t APlaceDansSemaine, uint32_t ASemaine) const {
    return Places.PlaceDeSemaine(APlaceDansSemaine, int32_t(ASemaine));
  }

  TRequetesPlaces& Places;
  uint32_t ParJour;
  uint32_t DernierePlaceDeSemaine;
};

}  // namespace

// ------------------------------------------------------------ internal operations

void TServiceAbsenceRessource::EtapeAnnulations(uint32_t ANumeroAbsence) {
  TInfosAbsences infos(&BaseTrv(), ANumeroAbsence, TypeOptionsParcoursAbsenceRessource{opaAvecComposantes});
  infos.ParcourirCours(nullptr, StatutsSaufConseil(), 0, 0, TVisiteurCoursSurAbsence(&RegarderSeulement));
}

uint32_t TServiceAbsenceRessource::CreerUneAbsence(uint32_t APlaceDebut, uint32_t APlaceFin, TypeGenreRessource AGenre,
                                                   uint32_t ARessource, uint32_t AMotif, bool AAvecAnnulations) {
  uint32_t numero = 0;
  DansTransaction([&] {
    numero = CreationInitialisee(Xi(), [&](TypeAbsenceRessource& AAbsence) {
      AAbsence.PlaceDebut = APlaceDebut;
      AAbsence.PlaceFin = APlaceFin;
      AAbsence.NumeroMotif = AMotif;
      AAbsence.GenreRessource = AGenre;
      AAbsence.NumeroRessource = ARessource;
    });
    if (AAvecAnnulations) EtapeAnnulations(numero);
    Notifier();
  });
  return numero;
}

void TServiceAbsenceRessource::ReecrireUneAbsence(uint32_t ANumero, uint32_t APlaceDebut, uint32_t APlaceFin,
                                                  TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AMotif,
                                                  bool AAvecAnnulations) {
  DansTransaction([&] {
    TypeAbsenceRessource stocke;
    Xi().LireArticle(ANumero, stocke);
    TypeAbsenceRessource absence;
    Xi().InitialiserArticle(absence);
    absence.Ident = stocke.Ident;
    absence.PlaceDebut = APlaceDebut;
    absence.PlaceFin = APlaceFin;
    absence.NumeroMotif = AMotif;
    absence.GenreRessource = AGenre;
    absence.NumeroRessource = ARessource;
    Ecriture(Xi(), ANumero, absence);
    if (AAvecAnnulations) EtapeAnnulations(ANumero);
    Notifier();
  });
}

// ------------------------------------------------------------ entry

void TServiceAbsenceRessource::Ajouter(const TypeAbsenceRessource& AAbsence, uint32_t& ANumeroCree) {
  VerifierRessource(AAbsence.GenreRessource, AAbsence.NumeroRessource);
  // An inverted span would cut the resource's absences into overlapping
  // pieces.
  if (AAbsence.PlaceDebut > AAbsence.PlaceFin) LeverResultatModificationImpossible(&Xi());
  DansTransaction([&] {
    const TDynArray<uint32_t> siennes =
        Xi().NumerosAbsencesDeRessourceParDebut(AAbsence.NumeroRessource, AAbsence.GenreRessource).VersTableau();
    for (const uint32_t numero : siennes) {
      TypeAbsenceRessource autre;
      if (!Xi().TryLireArticle(numero, autre)) continue;
      if (autre.PlaceDebut > AAbsence.PlaceFin) break;
      if (autre.PlaceFin < AAbsence.PlaceDebut) continue;
      Supprimer(numero);
      if (autre.PlaceFin > AAbsence.PlaceFin)
        CreerUneAbsence(AAbsence.PlaceFin + 1, autre.PlaceFin, autre.GenreRessource, autre.NumeroRessource,
                        autre.NumeroMotif, true);
      if (autre.PlaceDebut < AAbsence.PlaceDebut)
        CreerUneAbsence(autre.PlaceDebut, AAbsence.PlaceDebut - 1, autre.GenreRessource, autre.NumeroRessource,
                        autre.NumeroMotif, true);
    }
    ANumeroCree = CreerUneAbsence(AAbsence.PlaceDebut, AAbsence.PlaceFin, AAbsence.GenreRessource,
                                  AAbsence.NumeroRessource, AAbsence.NumeroMotif, true);
    RegrouperContinues(AAbsence.NumeroRessource, AAbsence.GenreRessource, ANumeroCree);
  });
}

IPtr<IResultat> TServiceAbsenceRessource::CreerSurModele(TypeAbsenceRessource& AAbsenceRessource,
                                                         uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AAbsenceRessource);
  Notifier();
  return nullptr;
}

void TServiceAbsenceRessource::TraiterSaisieDeRessourceNumeroDuGenre(uint32_t ANumeroRessource,
                                                                     TypeGenreRessource AGenreRessource,
                                                                     uint32_t ANumeroMotif, uint32_t APlaceQeLDebut,
                                                                     uint32_t APlaceQeLFin, const TypeDomaine& ADomaine,
                                                                     bool ASuppression, bool ASupprimerAccompagnateurs,
                                                                     bool AAnnulerAussiExceptionnelsSiAnnulation) {
  (void)AAnnulerAussiExceptionnelsSiAnnulation;  // reaches only the cancellation step, which changes nothing
  VerifierRessource(AGenreRessource, ANumeroRessource);
  const TSemainesDAbsence semaines(BaseTrv());
  TRequetesAbsenceRessource& requetes = Requetes();
  DansTransaction([&] {
    // The absences of the resource and of the resources tied to it that hold
    // one place of the slot in one of the weeks: what is entered over the
    // slot replaces them there.
    TypeListeCardinal siennes;
    AbsencesDeRessourceEtLiees(requetes, AGenreRessource, ANumeroRessource, siennes);
    std::vector<uint32_t> touchees;
    for (int32_t i = 0; i < siennes.Count(); ++i) {
      TypeAbsenceRessource absence;
      if (!Xi().TryLireArticle(siennes.Element(i), absence)) continue;
      bool touchee = false;
      for (uint32_t semaine = 1; semaine <= cDerniereSemaine && !touchee; ++semaine) {
        if (!ADomaine.Contient(semaine)) continue;
        for (uint32_t place = APlaceQeLDebut; place <= APlaceQeLFin && !touchee; ++place) {
          const uint32_t absolue = semaines.Absolue(place, semaine);
          touchee = absence.PlaceDebut <= absolue && absolue <= absence.PlaceFin;
        }
      }
      if (touchee) touchees.push_back(siennes.Element(i));
    }
    if (!touchees.empty())
      TrouerTableau(touchees, APlaceQeLDebut, APlaceQeLFin, ADomaine.FSemaines, ASuppression, false,
                    OOT_AnnulerSiErreur);

    const auto chaqueSemaine = [&](const auto& AFaire) {
      for (uint32_t semaine = 1; semaine <= cDerniereSemaine; ++semaine) {
        if (!ADomaine.Contient(semaine)) continue;
        const uint32_t debut = requetes.PremierePlaceOuvree(APlaceQeLDebut, int32_t(semaine));
        const uint32_t fin = requetes.DernierePlaceOuvree(APlaceQeLFin, int32_t(semaine));
        if (debut <= fin) AFaire(debut, fin);
      }
    };
    if (!ASuppression && ANumeroMotif > 0)
      chaqueSemaine([&](uint32_t ADebut, uint32_t AFin) {
        CreerUneAbsence(ADebut, AFin, AGenreRessource, ANumeroRessource, ANumeroMotif, true);
      });
    RegrouperContinues(ANumeroRessource, AGenreRessource, 0);

    if (ASupprimerAccompagnateurs && ASuppression && AGenreRessource == TypeGenreRessource::Professeur) {
      std::vector<uint32_t> liens;
      chaqueSemaine([&](uint32_t ADebut, uint32_t AFin) {
        TypeListeCardinal semaine;
        requetes.NumerosRelationsAccompagnementDeProf(ADebut, AFin, semaine, ANumeroRessource);
        for (int32_t i = 0; i < semaine.Count(); ++i)
          if (std::find(liens.begin(), liens.end(), semaine.Element(i)) == liens.end())
            liens.push_back(semaine.Element(i));
      });
      if (!liens.empty())
        Service<IServiceRelationAbsenceRessourceProf>()->SupprimerTableau(liens, OOT_ContinuerSiErreur);
    }
  });
}

// ------------------------------------------------------------ holes

void TServiceAbsenceRessource::Trouer(uint32_t ANumeroAbsenceRessource, uint32_t APlaceQelTrouDebut,
                                      uint32_t APlaceQelTrouFin, const TypeDomaineHebdomadaire& ADomaineTrou,
                                      bool ASupprimerSubstituts, bool ASupprimerSubstitutsStd) {
  (void)ASupprimerSubstitutsStd;  // no effect on the base
  TypeAbsenceRessource absence;
  Verifier(&Xi(), ANumeroAbsenceRessource, Controle::Existence);
  Xi().LireArticle(ANumeroAbsenceRessource, absence);
  // An inverted hole would leave pieces on both of its sides that overlap.
  if (APlaceQelTrouDebut > APlaceQelTrouFin) LeverResultatModificationImpossible(&Xi());
  const TSemainesDAbsence semaines(BaseTrv());
  const TypeDomaine trou(ADomaineTrou);
  DansTransaction([&] {
    if (ASupprimerSubstituts) {
      // The substitutes' screens look at the covered courses over the hole;
      // nothing here changes them.
      TInfosAbsences infos(&BaseTrv(), ANumeroAbsenceRessource,
                           TypeOptionsParcoursAbsenceRessource{opaAvecComposantes});
      infos.ParcourirCours(nullptr, TypeEnsembleStatutsCours{EnseignementNormal}, 0, 0,
                           TVisiteurCoursSurAbsence(&RegarderSeulement));
    }
    Supprimer(ANumeroAbsenceRessource);
    const uint32_t premiere = semaines.Semaine(absence.PlaceDebut);
    const uint32_t derniere = semaines.Semaine(absence.PlaceFin);
    const auto creer = [&](uint32_t ADebut, uint32_t AFin) {
      // A week whose part holds no place (a start past the week's last open
      // place) gives no piece.
      if (ADebut > AFin) return;
      const uint32_t piece =
          CreerUneAbsence(ADebut, AFin, absence.GenreRessource, absence.NumeroRessource, absence.NumeroMotif, true);
      ModifierMemo(piece, absence.MemoAbsence);
    };
    for (uint32_t semaine = premiere; semaine <= derniere; ++semaine) {
      const uint32_t debut = semaine == premiere ? absence.PlaceDebut : semaines.Absolue(0, semaine);
      const uint32_t fin =
          semaine == derniere ? absence.PlaceFin : semaines.Absolue(semaines.DernierePlaceDeSemaine, semaine);
      if (!trou.Contient(semaine)) {
        creer(debut, fin);
        continue;
      }
      const uint32_t h1 = semaines.Absolue(APlaceQelTrouDebut, semaine);
      const uint32_t h2 = semaines.Absolue(APlaceQelTrouFin, semaine);
      if (debut < h1) {
        const uint32_t avant = semaines.Places.PlaceOuvreePrecedente(h1 - 1);
        if (avant >= debut) creer(debut, std::min(avant, fin));
      }
      if (fin > h2) {
        const uint32_t apres = semaines.Places.PlaceOuvreeSuivante(h2 + 1);
        if (apres <= fin) creer(std::max(apres, debut), fin);
      }
    }
    Notifier();
  });
}

// ------------------------------------------------------------ plain setters

void TServiceAbsenceRessource::ModifierLesPlaces(uint32_t ANumeroAbsenceRessource, uint32_t APlaceDebut,
                                                 uint32_t APlaceFin) {
  if (APlaceDebut > APlaceFin) {
    Verifier(&Xi(), ANumeroAbsenceRessource, Controle::Existence);
    LeverResultatModificationImpossible(&Xi());
  }
  ModificationSansControle(Xi(), ANumeroAbsenceRessource, [&](TypeAbsenceRessource& AAbsence) {
    AAbsence.PlaceDebut = APlaceDebut;
    AAbsence.PlaceFin = APlaceFin;
  });
  Notifier();
}

void TServiceAbsenceRessource::ModifierPlaceFin(uint32_t ANumeroAbsenceRessource, uint32_t APlaceFin) {
  TypeAbsenceRessource absence;
  Xi().LireArticle(ANumeroAbsenceRessource, absence);
  if (APlaceFin < absence.PlaceDebut) LeverResultatModificationImpossible(&Xi());
  absence.PlaceFin = APlaceFin;
  Ecriture(Xi(), ANumeroAbsenceRessource, absence);
  RegrouperContinues(absence.NumeroRessource, absence.GenreRessource, ANumeroAbsenceRessource);
}

// ------------------------------------------------------------ merge

void TServiceAbsenceRessource::RegrouperContinues(uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource,
                                                  uint32_t ANumeroAConserver) {
  VerifierRessource(AGenreRessource, ANumeroRessource);
  const TDynArray<uint32_t> siennes =
      Xi().NumerosAbsencesDeRessourceParDebut(ANumeroRessource, AGenreRessource).VersTableau();
  if (siennes.Length() == 0) return;
  const TParametresGrille& grille = *BaseTrv().ParametresGrille();
  const uint32_t parJour = std::max<uint32_t>(grille.GetPlacesParJour(), 1);
  DansTransaction([&] {
    uint32_t courante = siennes[0];
    TypeAbsenceRessource r1;
    Xi().LireArticle(courante, r1);
    for (const uint32_t suivante : siennes) {
      if (suivante == courante || !Xi().ArticleExiste(suivante)) continue;
      // The current end stretched over the closed days after it, whole days
      // at a time (a week at most: a grid without open days cannot hang).
      for (int32_t jours = 0; jours < 7; ++jours) {
        const uint64_t apres = uint64_t(r1.PlaceFin) + 1;
        if (apres > 0xFFFFFFFFull || grille.GetJoursOuvres()[size_t((apres / parJour) % 7)]) break;
        if (uint64_t(r1.PlaceFin) + parJour > 0xFFFFFFFFull) break;
        r1.PlaceFin += parJour;
      }
      if (Requetes().AbsencesRessourceContigues(suivante, r1)) {
        TypeAbsenceRessource r2;
        Xi().LireArticle(suivante, r2);
        Chaine memo = r1.MemoAbsence;
        if (!r2.MemoAbsence.empty() && r2.MemoAbsence != r1.MemoAbsence)
          memo += (memo.empty() ? Chaine() : Chaine(u"\r\n")) + r2.MemoAbsence;
        const uint32_t debut = r1.PlaceDebut;
        const uint32_t fin = r2.PlaceFin;
        if (suivante != ANumeroAConserver) TraiterSuppression(suivante, false, false);
        if (courante != ANumeroAConserver) TraiterSuppression(courante, false, false);
        if (ANumeroAConserver != suivante && ANumeroAConserver != courante) {
          courante = CreerUneAbsence(debut, fin, r1.GenreRessource, r1.NumeroRessource, r1.NumeroMotif, true);
        } else {
          courante = ANumeroAConserver;
          ReecrireUneAbsence(courante, debut, fin, r1.GenreRessource, r1.NumeroRessource, r1.NumeroMotif, true);
        }
        ModifierMemo(courante, memo);
      } else {
        courante = suivante;
      }
      Xi().LireArticle(courante, r1);
    }
  });
}

void TServiceAbsenceRessource::RegrouperDeTouslesProfesseurs() {
  for (const uint32_t professeur : NumerosArticles(*BaseTrv().XiProfesseur()))
    RegrouperContinues(professeur, TypeGenreRessource::Professeur, 0);
}

// ------------------------------------------------------------ cancellations

void TServiceAbsenceRessource::CreerLesAnnulationsCoursManquantesDues() {
  DansTransaction([&] {
    for (const uint32_t numero : NumerosArticles(Xi())) EtapeAnnulations(numero);
  });
}

void TServiceAbsenceRessource::CreerLesAnnulationsCoursManquantesDuesDeLaRessourceDuGenre(
    uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource) {
  VerifierRessource(AGenreRessource, ANumeroRessource);
  DansTransaction([&] {
    TypeListeCardinal absences;
    AbsencesDeRessourceEtLiees(Requetes(), AGenreRessource, ANumeroRessource, absences);
    for (int32_t i = 0; i < absences.Count(); ++i) EtapeAnnulations(absences.Element(i));
  });
}

// ------------------------------------------------------------ accompanying teachers

void TServiceAbsenceRessource::AffecterAccompagnateursANumero(uint32_t ANumeroAbsenceRessource,
                                                              TOpenArray<uint32_t> AAccompagnateurs,
                                                              bool ASuppressionTotaleAnciensAccompagnateurs,
                                                              bool AAnnulerAussiExceptionnelsSiAnnulation,
                                                              TCardinalDynArray& AProfsModifies) {
  AProfsModifies = TCardinalDynArray();
  Verifier(&Xi(), ANumeroAbsenceRessource, Controle::Existence);
  if (!Xi().EstAbsenceAvecAccompagnateur(ANumeroAbsenceRessource)) LeverResultatModificationImpossible(&Xi());
  TBaseXiTrv& base = BaseTrv();
  for (const uint32_t professeur : AAccompagnateurs) base.XiProfesseur()->VerifierArticleExiste(professeur, false);
  TypeAbsenceRessource sortie;
  Xi().LireArticle(ANumeroAbsenceRessource, sortie);
  const std::vector<uint32_t> donnes(AAccompagnateurs.begin(), AAccompagnateurs.end());
  const auto donne = [&](uint32_t AProfesseur) {
    return std::find(donnes.begin(), donnes.end(), AProfesseur) != donnes.end();
  };
  const TSemainesDAbsence semaines(base);
  TXiRelationAbsenceRessourceProf& relations = *base.XiRelationAbsenceRessourceProf();
  DansTransaction([&] {
    std::set<uint32_t> modifies(donnes.begin(), donnes.end());
    TypeEnsembleCardinal exclus;
    for (const uint32_t professeur : donnes) exclus.Ajouter(professeur);
    TypeListeCardinal accompagnantes;
    Requetes().AccompagnateursDAbsence(ANumeroAbsenceRessource, exclus, accompagnantes);
    const TDynArray<uint32_t> tableauAnciennes = accompagnantes.VersTableau();
    const std::vector<uint32_t> anciennes(tableauAnciennes.begin(), tableauAnciennes.end());
    // The teachers of those absences, read before any of them changes.
    std::vector<uint32_t> anciensProfs;
    for (const uint32_t numero : anciennes) anciensProfs.push_back(RecordDe(Xi(), numero).NumeroRessource);

    const TDynArray<uint32_t> liens = relations.NumerosRelationsDAbsence(ANumeroAbsenceRessource).VersTableau();
    for (const uint32_t lien : liens) {
      TypeRelationAbsenceRessourceProf relation;
      if (relations.TryLireArticle(lien, relation) && !donne(relation.NumeroProf))
        Service<IServiceRelationAbsenceRessourceProf>()->Supprimer(lien);
    }
    if (!anciennes.empty()) {
      modifies.insert(anciensProfs.begin(), anciensProfs.end());
      if (ASuppressionTotaleAnciensAccompagnateurs)
        TraiterSuppressionTableau(anciennes, true, true, OOT_ContinuerSiErreur);
    }

    int32_t semaineDebut = 0;
    int32_t semaineFin = 0;
    bool debutValide = false;
    bool finValide = false;
    const uint32_t placeDebut = semaines.Places.DecomposerPlace(sortie.PlaceDebut, semaineDebut, debutValide);
    const uint32_t placeFin = semaines.Places.DecomposerPlace(sortie.PlaceFin, semaineFin, finValide);
    const uint32_t premiere = semaines.Semaine(sortie.PlaceDebut);
    const uint32_t derniere = semaines.Semaine(sortie.PlaceFin);
    for (uint32_t semaine = premiere; semaine <= derniere; ++semaine) {
      if ((semaine == premiere && !debutValide) || (semaine == derniere && !finValide)) continue;
      const uint32_t debut = semaine == premiere ? placeDebut : 0;
      const uint32_t fin = semaine == derniere ? placeFin : semaines.DernierePlaceDeSemaine;
      if (debut > fin) continue;
      const TypeDomaine domaine = DomaineDUneSemaineDAbsence(semaine);
      if (!ASuppressionTotaleAnciensAccompagnateurs && !anciennes.empty()) {
        // The former accompanying absences were cut into week pieces by the
        // first week's hole: each later week cuts the piece of that week,
        // which is the teacher's absence holding the slot.
        std::vector<uint32_t> aTrouer;
        const uint32_t debutAbsolu = semaines.Absolue(debut, semaine);
        const uint32_t finAbsolue = semaines.Absolue(fin, semaine);
        for (const uint32_t professeur : anciensProfs) {
          uint32_t numero = 0;
          if (Xi().TrouverAbsenceSurPlace(TypeGenreRessource::Professeur, professeur, numero, debutAbsolu) &&
              Xi().CouvrePlaces(numero, debutAbsolu, finAbsolue) &&
              RecordDe(Xi(), numero).NumeroMotif == sortie.NumeroMotif)
            aTrouer.push_back(numero);
        }
        if (!aTrouer.empty()) TrouerTableau(aTrouer, debut, fin, domaine.FSemaines, true, false, OOT_ContinuerSiErreur);
      }
      for (const uint32_t professeur : donnes)
        TraiterSaisieDeRessourceNumeroDuGenre(professeur, TypeGenreRessource::Professeur, sortie.NumeroMotif, debut,
                                              fin, domaine, false, false, AAnnulerAussiExceptionnelsSiAnnulation);
    }
    for (const uint32_t professeur : modifies) RegrouperContinues(professeur, TypeGenreRessource::Professeur, 0);
    for (const uint32_t professeur : donnes)
      if (relations.NumeroRelationAbsenceProf(ANumeroAbsenceRessource, professeur) == 0) {
        uint32_t cree = 0;
        Service<IServiceRelationAbsenceRessourceProf>()->Creer(ANumeroAbsenceRessource, professeur, cree);
      }
    const std::vector<uint32_t> tries(modifies.begin(), modifies.end());
    AProfsModifies = TCardinalDynArray(tries.data(), int32_t(tries.size()));
  });
}

// ------------------------------------------------------------ deletions

void TServiceAbsenceRessource::Supprimer(uint32_t ANumeroAbsenceRessource) {
  TBaseXiTrv& base = BaseTrv();
  Verifier(&Xi(), ANumeroAbsenceRessource, Controle::Existence);
  TypeAbsenceRessource absence;
  Xi().LireArticle(ANumeroAbsenceRessource, absence);
  DansTransaction([&] {
    // A list without any row is not handed on: a base whose list lacks one
    // of these services can still delete the absences that have none.
    const TDynArray<uint32_t> annulations =
        base.XiAnnulationCours()->NumerosAnnulationsDAbsence(ANumeroAbsenceRessource).VersTableau();
    if (annulations.Length() > 0)
      Service<IServiceAnnulationCoursDirect>()->SupprimerTableau(annulations, OOT_AnnulerSiErreur);
    if (EstGenreClasseDAbsence(absence.GenreRessource)) {
      TypeListeCardinal accompagnantes;
      Requetes().AccompagnateursDAbsence(ANumeroAbsenceRessource, TypeEnsembleCardinal(), accompagnantes);
      if (accompagnantes.Count() > 0)
        Service<IServiceAbsenceRessource>()->SupprimerTableau(accompagnantes.VersTableau(), OOT_AnnulerSiErreur);
    }
    const TDynArray<uint32_t> liens =
        base.XiRelationAbsenceRessourceProf()->NumerosRelationsDAbsence(ANumeroAbsenceRessource).VersTableau();
    if (liens.Length() > 0)
      Service<IServiceRelationAbsenceRessourceProf>()->SupprimerTableau(liens, OOT_AnnulerSiErreur);
    Suppression(Xi(), ANumeroAbsenceRessource, Controle::Aucun);
    Notifier();
  });
}

void TServiceAbsenceRessource::TraiterSuppression(uint32_t ANumeroAbsenceRessource, bool ASupprimerSubstitutsStandard,
                                                  bool AGererSubstitutsLies) {
  (void)ASupprimerSubstitutsStandard;  // no effect on the base
  Verifier(&Xi(), ANumeroAbsenceRessource, Controle::Existence);
  DansTransaction([&] {
    if (AGererSubstitutsLies) {
      // The substitutes of the covered courses are gathered for the screens
      // that show them; nothing further is done with them here.
      TSubstitutsRassembles rassembles{&BaseTrv(), {}};
      TInfosAbsences infos(&BaseTrv(), ANumeroAbsenceRessource,
                           TypeOptionsParcoursAbsenceRessource{opaAvecComposantes});
      infos.ParcourirCours(&rassembles, TypeEnsembleStatutsCours{EnseignementNormal}, 0, 0,
                           TVisiteurCoursSurAbsence(&RassemblerSubstituts));
    }
    Supprimer(ANumeroAbsenceRessource);
  });
}

IPtr<IResultat> TServiceAbsenceRessource::SupprimerTableau(TOpenArray<uint32_t> ATableauAbsences,
                                                           TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::SansSucces, Xi(), ATableauAbsences, AOption,
                          [&](uint32_t ANumero) {
                            // Deleting an outing deletes its accompanying
                            // absences: one met later is already gone.
                            if (Xi().ArticleExiste(ANumero)) Supprimer(ANumero);
                          });
}

IPtr<IResultat> TServiceAbsenceRessource::TraiterSuppressionTableau(TOpenArray<uint32_t> ATableauAbsences,
                                                                    bool ASupprimerSubstitutsStandard,
                                                                    bool AGererSubstitutsLies,
                                                                    TypeOptionOperationTableau AOption) {
  return OperationTableau(
      GenreTableau::Suppression, Comptage::SansSucces, Xi(), ATableauAbsences, AOption,
      [&](uint32_t ANumero) { TraiterSuppression(ANumero, ASupprimerSubstitutsStandard, AGererSubstitutsLies); });
}

IPtr<IResultat> TServiceAbsenceRessource::SupprimerToutes(TypeOptionOperationTableau AOption) {
  IPtr<IResultat> resultat;
  DansTransaction([&] { resultat = SupprimerTableau(NumerosArticles(Xi()), AOption); });
  return resultat;
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_AbsenceRessource_Operations.inc"
