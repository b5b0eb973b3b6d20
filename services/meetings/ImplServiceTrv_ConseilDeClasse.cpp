#include "services/meetings/ImplServiceTrv_ConseilDeClasse.h"

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "base/BaseXiTrv.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ResultatOperationTableau.h"
#include "foundation/XiClientServeurBase.h"
#include "link/ResultatBaseTrv.h"
#include "link/ResultatsServices.h"
#include "platform/DateHeure.h"
#include "platform/Format.h"
#include "platform/Ressources.h"
#include "queries/Requetes_Conseils.h"
#include "queries/Requetes_CoursDeRessource.h"
#include "queries/Requetes_EquipePedagogique.h"
#include "services/framework/Archetypes.h"
#include "services/framework/JournalServices.h"
#include "services/interfaces/ServiceTrv_ConvocationConseil.h"
#include "services/interfaces/ServiceTrv_Cours.h"
#include "services/interfaces/ServiceTrv_CoursConseilDeClasse.h"
#include "services/interfaces/ServiceTrv_IndisponibiliteConseil.h"
#include "services/interfaces/ServiceTrv_IndisponibiliteParticipantConseil.h"
#include "services/meetings/ImplServiceTrv_CoursConseilDeClasse.h"
#include "services/meetings/Type_FicheConseil.h"
#include "shell/I_JournalEvenements.h"
#include "shell/RessourcesShell.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/structure/TableTrv_Calendrier.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/meetings/TableTrv_ConseilDeClasse.h"
#include "tables/meetings/TableTrv_ConvocationConseil.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/meetings/TableTrv_IndisponibiliteConseil.h"
#include "tables/meetings/TableTrv_IndisponibiliteParticipantConseil.h"
#include "tables/timetable/TableTrv_JourFerie.h"
#include "tables/timetable/TableTrv_PeriodeCalendrier.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/meetings/TableTrv_SessionConseil.h"

MK_DEFINIR_CLASSE(TServiceConseilDeClasse, TServiceAccesCoursDirect, nullptr)

namespace {

// The place of a council that is not placed.
// The colour of a council whose classes do not share one.
constexpr int32_t cCouleurConseilClassesDiverses = 0x99FFFF;

const TResourceString rsConseilDepositionnementEchoue{
    "services.ConseilDepositionnementEchoue",
    u"Conseil de classe %d : le conseil n'a pas pu être déplacé hors de sa place pour rendre obligatoire le personnel "
    u"%d"};

// A list of numbers, in its order.
TCardinalDynArray EnTableau(const std::vector<uint32_t>& ANumeros) {
  return TCardinalDynArray(ANumeros.data(), static_cast<int32_t>(ANumeros.size()));
}

// Runs AOperation; the caller's out array receives what AReponse gives at its
// end, also when it raises, so the councils already created or unplaced are
// never hidden from the caller.
IPtr<IResultat> AvecReponseMemeSurException(TCardinalDynArray& ASortie,
                                            const std::function<TCardinalDynArray()>& AReponse,
                                            const std::function<IPtr<IResultat>()>& AOperation) {
  ASortie = TCardinalDynArray();
  try {
    IPtr<IResultat> resultat = AOperation();
    ASortie = AReponse();
    return resultat;
  } catch (...) {
    ASortie = AReponse();
    throw;
  }
}

// Every (person, council) pair, persons outside, as one array operation
// over the councils (each council once per person): one modification
// partial result, each failure recorded for its council, successes not
// counted; under OOT_AnnulerSiErreur the first failure raises it.
IPtr<IResultat> BouclePaires(TXiClientServeur_& AConseils, TOpenArray<uint32_t> APersonnes,
                             TOpenArray<uint32_t> ANumerosConseils, TypeOptionOperationTableau AOption,
                             const std::function<void(uint32_t, uint32_t)>& AOperation) {
  std::vector<uint32_t> conseils;
  for (int32_t p = 0; p < APersonnes.Length(); ++p)
    for (const uint32_t conseil : ANumerosConseils) conseils.push_back(conseil);
  int32_t rang = 0;
  return TServiceLocal::OperationTableau(
      GenreTableau::Modification, Comptage::SansSucces, AConseils, conseils, AOption,
      [&](uint32_t AConseil) { AOperation(APersonnes[rang++ / ANumerosConseils.Length()], AConseil); });
}

}  // namespace

TServiceConseilDeClasse::TServiceConseilDeClasse(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                                 TNetBase* ANetBase)
    : TServiceAccesCoursDirect(AListe, ABase, ANetBase) {}

void TServiceConseilDeClasse::EnregistrerProxies() {
  EnregistrerAuto(DescriptionServiceConseilDeClasse, cMasqueClientsTrvEtVlm);
}

bool TServiceConseilDeClasse::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceConseilDeClasse, IServiceConseilDeClasse>(this, AIID, AObj) ||
         TServiceAccesCoursDirect::ChercherInterface(AIID, AObj);
}

TXiConseilDeClasse& TServiceConseilDeClasse::Xi() const { return *BaseTrv().XiConseilDeClasse(); }

TypeConseilDeClasse TServiceConseilDeClasse::LireConseil(uint32_t ANumeroConseil) const {
  TypeConseilDeClasse conseil;
  Xi().LireArticle(ANumeroConseil, conseil);
  return conseil;
}

TypeSessionConseil TServiceConseilDeClasse::LireSession(uint32_t ANumeroSession) const {
  TypeSessionConseil session;
  BaseTrv().XiSessionConseil()->LireArticle(ANumeroSession, session);
  return session;
}

int32_t TServiceConseilDeClasse::CouleurDesClasses(TOpenArray<uint32_t> AClasses) const {
  TXiClasse& classes = *BaseTrv().XiClasse();
  bool premiere = true;
  int32_t couleur = cCouleurConseilClassesDiverses;
  for (const uint32_t numero : AClasses) {
    TypeClasse classe;
    if (!classes.ArticleExiste(numero)) return cCouleurConseilClassesDiverses;
    classes.LireArticle(numero, classe);
    if (premiere) {
      couleur = classe.Couleur;
      premiere = false;
    } else if (classe.Couleur != couleur) {
      return cCouleurConseilClassesDiverses;
    }
  }
  return couleur;
}

// ---- Creation

void TServiceConseilDeClasse::CreerSurModele(TypeConseilDeClasse& AConseilDeClasse, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AConseilDeClasse);
}

void TServiceConseilDeClasse::Creer(uint32_t ANumeroSession, uint32_t ANumeroCours, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeConseilDeClasse& AConseil) {
    AConseil.NumeroSession = ANumeroSession;
    AConseil.NumeroCours = ANumeroCours;
  });
}

uint32_t TServiceConseilDeClasse::CreerRelationRessource(TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                                         bool AObligatoire, uint32_t ANumeroCours) {
  TypeRelationCoursRessource relation;
  BaseTrv().XiRelationCoursRessource()->InitialiserArticle(relation);
  relation.NumeroCours = ANumeroCours;
  relation.NumeroRessource = ANumeroRessource;
  relation.GenreRessource = AGenre;
  relation.DomaineRelation = DomaineComplet;
  relation.RessourceObligatoire = AObligatoire;
  const uint32_t numero = DoCreerRelationCoursRessource(relation);
  if (numero == 0) throw EResultat(IPtr<IResultat>(new TResultatBaseModificationElementImpossible()));
  return numero;
}

uint32_t TServiceConseilDeClasse::CreerCoursConseil(const TypeSessionConseil& ASession) {
  TypeCours cours;
  XiCours().InitialiserArticle(cours);
  cours.StatutCours = ConseilDeClasse;
  cours.Place = cPlaceConseilNonPose;
  cours.Duree = ASession.DureeParDefaut;
  cours.Periode = SemaineAB;
  cours.ChoixSemaine = TypeChoixSemaine{TypeSemaineFrequence::S1, TypeSemaineFrequence::S2};
  cours.Etat = TypeEtatCours::APoser;
  cours.DomaineCours = DomaineVide;
  cours.DomainePotentiel = DomaineComplet;
  cours.DansDomaine = true;
  cours.EstExtrait = false;
  cours.DerniereModif = Now();
  cours.IdentifiantCours = 0;
  const TDynArray<uint32_t> calendriers = NumerosArticles(*BaseTrv().XiCalendrier());
  cours.NumeroCalendrier = calendriers.Length() > 0 ? calendriers[0] : 0;
  const uint32_t numero = DoCreerCours(cours, false);
  if (numero == 0) throw EResultat(IPtr<IResultat>(new TResultatBaseModificationElementImpossible()));
  return numero;
}

uint32_t TServiceConseilDeClasse::CreerPourSession(uint32_t ANumeroSession) {
  const TypeSessionConseil session = LireSession(ANumeroSession);
  const uint32_t cours = CreerCoursConseil(session);
  uint32_t conseil = 0;
  Creer(ANumeroSession, cours, conseil);
  CreerIndisponibilitesJournalieres(conseil, session);
  return conseil;
}

void TServiceConseilDeClasse::CreerIndisponibilitesJournalieres(uint32_t ANumeroConseil,
                                                                const TypeSessionConseil& ASession) {
  const TParametresGrille& grille = *BaseTrv().ParametresGrille();
  const int32_t g = static_cast<int32_t>(grille.GetPlacesParSequence());
  // A grid without places has no half-day to leave free (and nothing to
  // divide by).
  if (g <= 0) return;
  const int32_t placesParSequence = static_cast<int32_t>(ASession.PlacesParSequence);
  // A grid place as a place of the session day.
  const auto conv = [&](int32_t AX) -> int32_t {
    if (placesParSequence >= g && placesParSequence % g == 0) return AX * (placesParSequence / g);
    return (AX / g) * placesParSequence;
  };
  const int32_t d = static_cast<int32_t>(ASession.DureeParJour);
  const uint32_t p = ASession.PlaceRelativeAQeL;
  const int32_t pp = conv(static_cast<int32_t>(p));
  const uint32_t debutCantine = grille.GetDemiPensionDebut();
  const uint32_t finCantine = grille.GetDemiPensionFin();
  const int32_t dp = conv(static_cast<int32_t>(debutCantine));
  const int32_t fp = conv(static_cast<int32_t>(finCantine));
  const TypeDemiJoursLibres& libres = grille.GetJoursLibres();
  const IPtr<IServiceIndisponibiliteConseil> indisponibilites = Service<IServiceIndisponibiliteConseil>();
  const auto creer = [&](int32_t ADebut, int32_t AFin) {
    uint32_t cree = 0;
    indisponibilites->Creer(ANumeroConseil, static_cast<uint32_t>(ADebut), static_cast<uint32_t>(AFin), cree);
  };
  int32_t r = 0;
  const double premier = std::floor(ASession.DateDebut);
  const double dernier = std::floor(ASession.DateFin);
  for (double jour = premier; jour <= dernier; jour += 1) {
    const int32_t rang = grille.GetRangJourDeDate(jour);
    if (!grille.GetJoursOuvres()[rang]) continue;
    const int32_t k = grille.GetNombreJoursOuvres(rang);
    if (libres[static_cast<size_t>(TypeDemiJournee::Matin)][k] && p < finCantine)
      creer(r * d, d + pp < fp ? (r + 1) * d - 1 : r * d + fp - pp - 1);
    if (libres[static_cast<size_t>(TypeDemiJournee::ApresMidi)][k] && dp < d + pp)
      creer(p < debutCantine ? r * d + dp - pp : r * d, (r + 1) * d - 1);
    ++r;
  }
}

void TServiceConseilDeClasse::AjouterClassesAuConseil(uint32_t ANumeroConseil, TOpenArray<uint32_t> ATableauClasses,
                                                      TOpenArray<uint32_t> ATableauPeriodesCalendrier,
                                                      uint32_t ANumeroSessionPourPresence, bool AAvecTouteLEquipe,
                                                      bool AConserverCritereObligatoire) {
  TBaseXiTrv& base = BaseTrv();
  TXiRelationCoursRessource& liens = *base.XiRelationCoursRessource();
  TRequetesConseils& requetes = *base.RequetesConseils();
  base.XiSessionConseil()->VerifierArticleExiste(ANumeroSessionPourPresence, true);
  TypeEnsembleCardinal obligatoires;
  TypeEnsembleCardinal nonObligatoires;
  TypeEnsembleCardinal tous;
  TypeEnsembleCardinal presentes;
  if (!AAvecTouteLEquipe && ANumeroSessionPourPresence != 0)
    requetes.ClassesDeSession(ANumeroSessionPourPresence, presentes);
  const auto equipe = [&](uint32_t AClasse, const TypeDomaine& ADomaine) {
    TypeEnsembleCardinal professeurs;
    base.RequetesEquipePedagogique()->EquipeDeRessource(TypeGenreRessource::Classe, AClasse, ADomaine, true, false,
                                                        true, false, nullptr, professeurs);
    tous.Union(professeurs);
  };
  for (const uint32_t numeroClasse : ATableauClasses) {
    TypeClasse classe;
    base.XiClasse()->LireArticle(numeroClasse, classe);
    const TypeConseilDeClasse conseil = LireConseil(ANumeroConseil);
    CreerRelationRessource(TypeGenreRessource::Classe, numeroClasse, true, conseil.NumeroCours);

    const TypeEnsembleCardinal eleves = base.XiRelationRessourceEleve()->GetElevesDeRessourceSurPeriode(
        numeroClasse, TypeGenreRessource::Classe, std::numeric_limits<double>::lowest(),
        std::numeric_limits<double>::max());
    for (int32_t i = 0; i < eleves.Count(); ++i) {
      const uint32_t numeroEleve = eleves.Element(i);
      TypeEleve eleve;
      if (!base.XiEleve()->TryLireArticle(numeroEleve, eleve) || !eleve.EstDelegue) continue;
      if (base.XiConvocationConseil()->NumeroConvocation(GCC_Eleve, numeroEleve, ANumeroConseil) != 0) continue;
      uint32_t cree = 0;
      Service<IServiceConvocationConseil>()->Creer(ANumeroConseil, GCC_Eleve, numeroEleve, cree);
    }

    if (AAvecTouteLEquipe || (presentes.Count() > 0 && !presentes.Contient(numeroClasse))) {
      equipe(numeroClasse, DomaineComplet);
    } else if (ANumeroSessionPourPresence != 0) {
      const TypeEnsembleCardinal conseilsDeClasse = requetes.ConseilsDeClasse(numeroClasse);
      const TypeListeCardinal conseilsSession =
          base.XiConseilDeClasse()->NumerosConseilsDeSession(ANumeroSessionPourPresence);
      uint32_t modele = 0;
      for (int32_t i = 0; i < conseilsSession.Count() && modele == 0; ++i)
        if (conseilsDeClasse.Contient(conseilsSession.Element(i))) modele = conseilsSession.Element(i);
      if (modele != 0) {
        const uint32_t coursModele = LireConseil(modele).NumeroCours;
        const TypeEnsembleCardinal professeurs =
            liens.NumerosRessourcesDeCoursDansDomaine(coursModele, TypeGenreRessource::Professeur, DomaineComplet);
        for (int32_t i = 0; i < professeurs.Count(); ++i) {
          const uint32_t professeur = professeurs.Element(i);
          const TypeListeCardinal liensProf = liens.NumerosRelationsCoursRessourceDansDomaine(
              coursModele, TypeGenreRessource::Professeur, professeur, DomaineComplet);
          if (AConserverCritereObligatoire && liensProf.Count() > 0) {
            TypeRelationCoursRessource lien;
            liens.LireArticle(liensProf.Element(0), lien);
            (lien.RessourceObligatoire ? obligatoires : nonObligatoires).Ajouter(professeur);
          } else {
            tous.Ajouter(professeur);
          }
        }
      }
    } else {
      TypeDomaine domaine = DomaineVide;
      for (const uint32_t periode : ATableauPeriodesCalendrier) {
        TypePeriodeCalendrier ligne;
        base.XiPeriodeCalendrier()->LireArticle(periode, ligne);
        domaine = domaine + ligne.DomainePeriode;
      }
      equipe(numeroClasse, domaine);
    }
    if (classe.NumeroProfPrincipal != 0) obligatoires.Ajouter(classe.NumeroProfPrincipal);
    if (classe.NumeroProfPrincipal2 != 0) obligatoires.Ajouter(classe.NumeroProfPrincipal2);
  }

  const TypeConseilDeClasse conseil = LireConseil(ANumeroConseil);
  for (int32_t i = 0; i < obligatoires.Count(); ++i)
    CreerRelationRessource(TypeGenreRessource::Professeur, obligatoires.Element(i), true, conseil.NumeroCours);
  nonObligatoires.Difference(obligatoires);
  for (int32_t i = 0; i < nonObligatoires.Count(); ++i)
    CreerRelationRessource(TypeGenreRessource::Professeur, nonObligatoires.Element(i), false, conseil.NumeroCours);
  tous.Difference(obligatoires);
  tous.Difference(nonObligatoires);
  if (tous.Count() == 0) return;
  const bool obligatoireSurAjout = LireSession(conseil.NumeroSession).ProfsObligatoiresSurAjoutConseil;
  for (int32_t i = 0; i < tous.Count(); ++i)
    CreerRelationRessource(TypeGenreRessource::Professeur, tous.Element(i), obligatoireSurAjout, conseil.NumeroCours);
}

uint32_t TServiceConseilDeClasse::NouveauPourClasse(uint32_t ANumeroSession, uint32_t ANumeroClasse,
                                                    TOpenArray<uint32_t> ATableauPeriodesCalendrier,
                                                    uint32_t ANumeroSessionPourPresence, bool AAvecTouteLEquipe,
                                                    bool AConserverCritereObligatoire) {
  uint32_t conseil = 0;
  DansTransaction([&] {
    conseil = CreerPourSession(ANumeroSession);
    ModifierCouleurConseil(conseil, CouleurDesClasses({ANumeroClasse}));
    AjouterClassesAuConseil(conseil, {ANumeroClasse}, ATableauPeriodesCalendrier, ANumeroSessionPourPresence,
                            AAvecTouteLEquipe, AConserverCritereObligatoire);
  });
  return conseil;
}

IPtr<IResultat> TServiceConseilDeClasse::NouveauxParClasseTableau(
    uint32_t ANumeroSession, TOpenArray<uint32_t> ATableauClasses, TOpenArray<uint32_t> ATableauPeriodesCalendrier,
    uint32_t ANumeroSessionPourPresence, bool AAvecTouteLEquipe, bool AConserverCritereObligatoire,
    TCardinalDynArray& AConseilsCrees, TypeOptionOperationTableau AOption) {
  std::vector<uint32_t> crees;
  return AvecReponseMemeSurException(
      AConseilsCrees, [&] { return EnTableau(crees); },
      [&]() -> IPtr<IResultat> {
        BaseTrv().XiSessionConseil()->VerifierArticleExiste(ANumeroSession, false);
        BaseTrv().XiSessionConseil()->VerifierArticleExiste(ANumeroSessionPourPresence, true);
        auto* partiel = new TResultatBaseCreationConseilsTableauPartielle();
        const IPtr<IResultat> resultat(static_cast<IResultat*>(partiel));
        const IPtr<IEditionResultatOperationTableau> edition =
            InterfaceComme<IEditionResultatOperationTableau>(resultat);
        edition->SetTable(IPtr<IXiClientServeurBase>(static_cast<IXiClientServeurBase*>(BaseTrv().XiClasse())));
        for (const uint32_t classe : ATableauClasses)
          ElementTableau(*edition, classe, AOption, Comptage::SansSucces, Capture::Exceptions, [&] {
            crees.push_back(NouveauPourClasse(ANumeroSession, classe, ATableauPeriodesCalendrier,
                                              ANumeroSessionPourPresence, AAvecTouteLEquipe,
                                              AConserverCritereObligatoire));
            return IPtr<IResultat>();
          });
        IPtr<IResultat> final;
        edition->GetResultatSiNecessaire(final, static_cast<uint8_t>(AOption));
        return final;
      });
}

void TServiceConseilDeClasse::NouveauAvecClasses(uint32_t ANumeroSession, TOpenArray<uint32_t> ATableauClasses,
                                                 TOpenArray<uint32_t> ATableauPeriodesCalendrier,
                                                 uint32_t ANumeroSessionPourPresence, bool AAvecTouteLEquipe,
                                                 bool AConserverCritereObligatoire, uint32_t& AConseilCree) {
  AConseilCree = 0;
  BaseTrv().XiSessionConseil()->VerifierArticleExiste(ANumeroSession, false);
  BaseTrv().XiSessionConseil()->VerifierArticleExiste(ANumeroSessionPourPresence, true);
  uint32_t conseil = 0;
  DansTransaction([&] {
    conseil = CreerPourSession(ANumeroSession);
    ModifierCouleurConseil(conseil, CouleurDesClasses(ATableauClasses));
    AjouterClassesAuConseil(conseil, ATableauClasses, ATableauPeriodesCalendrier, ANumeroSessionPourPresence,
                            AAvecTouteLEquipe, AConserverCritereObligatoire);
  });
  AConseilCree = conseil;
}

void TServiceConseilDeClasse::AjouterClasses(uint32_t ANumeroConseilDeClasse, TOpenArray<uint32_t> ATableauClasses,
                                             TOpenArray<uint32_t> ATableauPeriodesCalendrier,
                                             uint32_t ANumeroSessionPourPresence, bool AAvecTouteLEquipe,
                                             bool AConserverCritereObligatoire) {
  VerifierArticleModifiable(&Xi(), ANumeroConseilDeClasse);
  BaseTrv().XiSessionConseil()->VerifierArticleExiste(ANumeroSessionPourPresence, true);
  AjouterClassesAuConseil(ANumeroConseilDeClasse, ATableauClasses, ATableauPeriodesCalendrier,
                          ANumeroSessionPourPresence, AAvecTouteLEquipe, AConserverCritereObligatoire);
}

// ---- Dates, year, duplication, removals

void TServiceConseilDeClasse::TraiterSurModificationPlageDates(uint32_t ANumeroConseilDeClasse, TDateTime ADateDebut,
                                                               TDateTime ADateFin, int32_t AOffSetDateDebut,
                                                               int32_t AOffSetDateFin) {
  const TypeConseilDeClasse conseil = LireConseil(ANumeroConseilDeClasse);
  const TypeSessionConseil session = LireSession(conseil.NumeroSession);
  TypeCours cours;
  LireCours(conseil.NumeroCours, cours);
  const int64_t dureeParJour = session.DureeParJour;
  const int64_t decalage = int64_t(AOffSetDateDebut) * dureeParJour;
  const int64_t places = session.PlacesDansSession;
  const IPtr<IServiceIndisponibiliteConseil> indisponibilites = Service<IServiceIndisponibiliteConseil>();
  const auto enlever = [&](int64_t ADebut, int64_t AFin) {
    indisponibilites->EnleverAuConseil(ANumeroConseilDeClasse, static_cast<uint32_t>(ADebut),
                                       static_cast<uint32_t>(AFin));
  };
  DansTransaction([&] {
    if (EtatConseilPlace(cours.Etat) && AOffSetDateDebut != 0) {
      cours.Place = static_cast<uint32_t>(int64_t(cours.Place) - decalage);
      DoModifierCours(conseil.NumeroCours, cours);
    }
    if (AOffSetDateDebut > 0) {
      if (ADateDebut > session.DateFin)
        enlever(0, places - 1);
      else
        enlever(0, decalage - 1);
    }
    if (AOffSetDateFin < 0) {
      if (ADateFin >= session.DateDebut)
        enlever(places + int64_t(AOffSetDateFin) * dureeParJour, places - 1);
      else
        enlever(0, places - 1);
    }
    if (AOffSetDateDebut != 0) {
      TCardinalDynArray restantes;
      BaseTrv().XiIndisponibiliteConseil()->NumerosIndisponibilitesDeConseil(ANumeroConseilDeClasse, restantes);
      for (const uint32_t numero : restantes) {
        TypeIndisponibiliteConseil ligne;
        BaseTrv().XiIndisponibiliteConseil()->LireArticle(numero, ligne);
        indisponibilites->ModifierPlaces(numero, static_cast<uint32_t>(int64_t(ligne.PlaceDebut) - decalage),
                                         static_cast<uint32_t>(int64_t(ligne.PlaceFin) - decalage));
      }
    }
  });
}

void TServiceConseilDeClasse::TraiterSurChangementAnneeScolaire(uint32_t ANumeroConseilDeClasse, bool ADepositionner,
                                                                uint32_t APlacesDansSession) {
  const TypeConseilDeClasse conseil = LireConseil(ANumeroConseilDeClasse);
  TypeCours cours;
  LireCours(conseil.NumeroCours, cours);
  DansTransaction([&] {
    if (ADepositionner || (EtatConseilPlace(cours.Etat) && cours.Place + cours.Duree > APlacesDansSession))
      Service<IServiceCoursConseilDeClasse>()->Depositionner(conseil.NumeroCours);
    const IPtr<IServiceIndisponibiliteConseil> indisponibilites = Service<IServiceIndisponibiliteConseil>();
    TCardinalDynArray numeros;
    BaseTrv().XiIndisponibiliteConseil()->NumerosIndisponibilitesDeConseil(ANumeroConseilDeClasse, numeros);
    for (const uint32_t numero : numeros) {
      TypeIndisponibiliteConseil ligne;
      // An earlier cut may have taken it already.
      if (!BaseTrv().XiIndisponibiliteConseil()->TryLireArticle(numero, ligne)) continue;
      if (ligne.PlaceDebut >= APlacesDansSession)
        indisponibilites->Supprimer(numero);
      else if (ligne.PlaceFin >= APlacesDansSession)
        indisponibilites->EnleverAuConseil(ANumeroConseilDeClasse, APlacesDansSession, ligne.PlaceFin);
    }
  });
}

void TServiceConseilDeClasse::EnleverRessourceDuGenre(uint32_t ANumeroConseilDeClasse, uint32_t ANumeroRessource,
                                                      TypeGenreRessource AGenreRessource) {
  BaseTrv().GetTableDeGenreRessource(AGenreRessource)->VerifierArticleExiste(ANumeroRessource, false);
  const TypeConseilDeClasse conseil = LireConseil(ANumeroConseilDeClasse);
  DansTransaction([&] {
    const TypeListeCardinal liens = BaseTrv().XiRelationCoursRessource()->NumerosRelationsCoursRessource(
        conseil.NumeroCours, AGenreRessource, ANumeroRessource);
    for (int32_t i = 0; i < liens.Count(); ++i) DoSupprimerRelationCoursRessource(liens.Element(i));
  });
}

void TServiceConseilDeClasse::EnleverProfesseur(uint32_t ANumeroProfesseur, uint32_t ANumeroSession) {
  TBaseXiTrv& base = BaseTrv();
  base.XiProfesseur()->VerifierArticleExiste(ANumeroProfesseur, false);
  base.XiSessionConseil()->VerifierArticleExiste(ANumeroSession, false);
  DansTransaction([&] {
    Service<IServiceIndisponibiliteParticipantConseil>()->SupprimerTableau(
        base.XiIndisponibiliteParticipantConseil()
            ->NumerosIndisponibilitesDeParticipant(ANumeroProfesseur, PC_Professeur, ANumeroSession)
            .VersTableau(),
        OOT_AnnulerSiErreur);
    TypeListeCardinal liens;
    base.RequetesConseils()->LiensConseilsDeRessourceDansSession(ANumeroSession, TypeGenreRessource::Professeur,
                                                                 ANumeroProfesseur, liens);
    for (int32_t i = 0; i < liens.Count(); ++i) DoSupprimerRelationCoursRessource(liens.Element(i));
  });
}

void TServiceConseilDeClasse::DupliquerDansSession(uint32_t ANumeroConseilDeClasse, uint32_t ANoSessionCible,
                                                   bool ADepositionnerConseils, bool ADupliquerIndispos,
                                                   uint32_t& ANoConseilCree) {
  ANoConseilCree = 0;
  TBaseXiTrv& base = BaseTrv();
  Xi().VerifierArticleExiste(ANumeroConseilDeClasse, false);
  base.XiSessionConseil()->VerifierArticleExiste(ANoSessionCible, false);
  const TypeConseilDeClasse conseil = LireConseil(ANumeroConseilDeClasse);
  const TypeSessionConseil cible = LireSession(ANoSessionCible);
  const TypeSessionConseil source = LireSession(conseil.NumeroSession);
  TypeCours cours;
  LireCours(conseil.NumeroCours, cours);
  uint32_t cree = 0;
  DansTransaction([&] {
    // A session without sequence size gives no duration to scale.
    cours.Duree = source.PlacesParSequence == 0 ? 0 : cours.Duree * cible.PlacesParSequence / source.PlacesParSequence;
    if (cours.Duree == 0) cours.Duree = cible.DureeParDefaut;
    if (cours.Duree > cible.DureeParJour) cours.Duree = cible.DureeParJour;
    bool depositionner = ADepositionnerConseils;
    if (!depositionner && EtatConseilPlace(cours.Etat)) {
      const TParametresGrille& grille = *base.ParametresGrille();
      if (cible.DureeParJour == 0) {
        depositionner = true;
      } else {
        const TDateTime jour =
            grille.AjouterJoursOuvres(static_cast<int32_t>(cours.Place / cible.DureeParJour), cible.DateDebut);
        if (!grille.EstJourOuvre(jour) || base.XiJourFerie()->EstJourFerie(jour)) depositionner = true;
      }
    }
    if (depositionner) {
      cours.Place = cPlaceConseilNonPose;
      cours.Etat = TypeEtatCours::APoser;
    }
    cours.IdentifiantCours = 0;
    const uint32_t nouveauCours = DoCreerCours(cours, false);
    if (nouveauCours == 0) throw EResultat(IPtr<IResultat>(new TResultatBaseModificationElementImpossible()));

    TXiRelationCoursRessource& liens = *base.XiRelationCoursRessource();
    const TypeEnsembleCardinal classes =
        liens.NumerosRessourcesDeCours(conseil.NumeroCours, TypeGenreRessource::Classe);
    const TypeListeCardinal anciens = liens.NumerosRelationsDeCours(conseil.NumeroCours);
    for (int32_t i = 0; i < anciens.Count(); ++i) {
      TypeRelationCoursRessource lien;
      liens.LireArticle(anciens.Element(i), lien);
      lien.NumeroCours = nouveauCours;
      if (lien.GenreRessource == TypeGenreRessource::Professeur)
        for (int32_t c = 0; c < classes.Count(); ++c)
          if (base.XiClasse()->EstProfesseurPrincipal(classes.Element(c), lien.NumeroRessource, 0))
            lien.RessourceObligatoire = true;
      if (DoCreerRelationCoursRessource(lien) == 0)
        throw EResultat(IPtr<IResultat>(new TResultatBaseModificationElementImpossible()));
    }

    TypeConseilDeClasse copie;
    Xi().InitialiserArticle(copie);
    copie.NumeroSession = ANoSessionCible;
    copie.NumeroCours = nouveauCours;
    copie.CouleurConseil = conseil.CouleurConseil;
    CreerSurModele(copie, cree);

    if (ADupliquerIndispos) {
      const IPtr<IServiceIndisponibiliteConseil> indisponibilites = Service<IServiceIndisponibiliteConseil>();
      TCardinalDynArray numeros;
      base.XiIndisponibiliteConseil()->NumerosIndisponibilitesDeConseil(ANumeroConseilDeClasse, numeros);
      for (const uint32_t numero : numeros) {
        TypeIndisponibiliteConseil ligne;
        base.XiIndisponibiliteConseil()->LireArticle(numero, ligne);
        ligne.NumeroConseil = cree;
        uint32_t n = 0;
        indisponibilites->CreerSurModele(ligne, n);
      }
    }
    const IPtr<IServiceConvocationConseil> convocations = Service<IServiceConvocationConseil>();
    const TypeListeCardinal numeros = base.XiConvocationConseil()->NumerosConvocationsDeConseil(ANumeroConseilDeClasse);
    for (int32_t i = 0; i < numeros.Count(); ++i) {
      TypeConvocationConseil ligne;
      base.XiConvocationConseil()->LireArticle(numeros.Element(i), ligne);
      ligne.NumeroConseil = cree;
      uint32_t n = 0;
      convocations->CreerSurModele(ligne, n);
    }
  });
  ANoConseilCree = cree;
}

void TServiceConseilDeClasse::Supprimer(uint32_t ANumeroConseilDeClasse) {
  const TypeConseilDeClasse conseil = LireConseil(ANumeroConseilDeClasse);
  TBaseXiTrv& base = BaseTrv();
  DansTransaction([&] {
    Service<IServiceConvocationConseil>()->SupprimerTableau(
        base.XiConvocationConseil()->NumerosConvocationsDeConseil(ANumeroConseilDeClasse).VersTableau(),
        OOT_AnnulerSiErreur);
    TCardinalDynArray indisponibilites;
    base.XiIndisponibiliteConseil()->NumerosIndisponibilitesDeConseil(ANumeroConseilDeClasse, indisponibilites);
    Service<IServiceIndisponibiliteConseil>()->SupprimerTableau(indisponibilites, OOT_AnnulerSiErreur);
    Suppression(Xi(), ANumeroConseilDeClasse, Controle::Existence);
    const TypeRefus refus = Service<IServiceCours>()->Supprimer(
        conseil.NumeroCours, TypeOptionsSuppressionCours{cAutoriserSuppressionVerrouilles});
    if (!refus.EstVide()) throw EResultat(IPtr<IResultat>(new TResultatBaseSuppressionElementImpossible()));
  });
}

IPtr<IResultat> TServiceConseilDeClasse::SupprimerTableau(TOpenArray<uint32_t> ATableauConseilsDeClasse,
                                                          TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::SansSucces, Xi(), ATableauConseilsDeClasse, AOption,
                          [this](uint32_t ANumero) { Supprimer(ANumero); });
}

IPtr<IResultat> TServiceConseilDeClasse::SupprimerTous(TypeOptionOperationTableau AOption) {
  return SupprimerTableau(NumerosArticles(Xi()), AOption);
}

IPtr<IResultat> TServiceConseilDeClasse::TraiterTableauSurModificationPlageDates(
    TOpenArray<uint32_t> ATableauConseilsDeClasse, TDateTime ADateDebut, TDateTime ADateFin, int32_t AOffSetDateDebut,
    int32_t AOffSetDateFin, TypeOptionOperationTableau AOption) {
  return OperationTableau(
      GenreTableau::Modification, Comptage::SansSucces, Xi(), ATableauConseilsDeClasse, AOption, [&](uint32_t ANumero) {
        TraiterSurModificationPlageDates(ANumero, ADateDebut, ADateFin, AOffSetDateDebut, AOffSetDateFin);
      });
}

IPtr<IResultat> TServiceConseilDeClasse::TraiterTableauSurChangementAnneeScolaire(
    TOpenArray<uint32_t> ATableauConseilsDeClasse, bool ADepositionner, uint32_t APlacesDansSession,
    TypeOptionOperationTableau AOption) {
  return OperationTableau(
      GenreTableau::Modification, Comptage::SansSucces, Xi(), ATableauConseilsDeClasse, AOption,
      [&](uint32_t ANumero) { TraiterSurChangementAnneeScolaire(ANumero, ADepositionner, APlacesDansSession); });
}

// ---- Obligatory flags

bool TServiceConseilDeClasse::SetObligatoireProfDansConseil(uint32_t ANumeroProfesseur, uint32_t ANumeroConseil,
                                                            bool AObligatoire, TypeDiagnosticsConseil AContraintes,
                                                            bool ADepositionnerConseil) {
  TBaseXiTrv& base = BaseTrv();
  base.XiProfesseur()->VerifierArticleExiste(ANumeroProfesseur, false);
  const TypeConseilDeClasse conseil = LireConseil(ANumeroConseil);
  if (!base.RequetesCoursDeRessource()->RessourceDansCours(TypeGenreRessource::Professeur, ANumeroProfesseur,
                                                           conseil.NumeroCours, DomaineComplet, false, {}))
    return false;
  bool depositionne = false;
  DansTransaction([&] {
    if (AObligatoire) {
      if (DiagnosticProfesseurDansConseil(&base, TypeGenreRessource::Professeur, ANumeroProfesseur, AContraintes,
                                          ANumeroConseil, AObligatoire)) {
        // A conflict leaves the flag as it is unless the council may leave
        // its place.
        if (!ADepositionnerConseil) return;
        Service<IServiceCoursConseilDeClasse>()->Depositionner(conseil.NumeroCours);
        depositionne = true;
      }
    } else {
      // A principal teacher of one of the council's classes stays
      // obligatory.
      const TypeEnsembleCardinal classes =
          base.XiRelationCoursRessource()->NumerosRessourcesDeCours(conseil.NumeroCours, TypeGenreRessource::Classe);
      for (int32_t i = 0; i < classes.Count(); ++i)
        if (base.XiClasse()->EstProfesseurPrincipal(classes.Element(i), ANumeroProfesseur, 0)) return;
    }
    TXiRelationCoursRessource& liens = *base.XiRelationCoursRessource();
    const TypeListeCardinal numeros = liens.NumerosRelationsCoursRessourceDansDomaine(
        conseil.NumeroCours, TypeGenreRessource::Professeur, ANumeroProfesseur, DomaineComplet);
    for (int32_t i = 0; i < numeros.Count(); ++i) {
      TypeRelationCoursRessource lien;
      liens.LireArticle(numeros.Element(i), lien);
      if (static_cast<bool>(lien.RessourceObligatoire) == AObligatoire) continue;
      lien.RessourceObligatoire = AObligatoire;
      DoModifierRelationCoursRessource(numeros.Element(i), lien);
    }
  });
  return depositionne;
}

bool TServiceConseilDeClasse::SetObligatoirePersonnelDansConseil(uint32_t ANumeroPersonnel, uint32_t ANumeroConseil,
                                                                 bool AObligatoire, TypeDiagnosticsConseil AContraintes,
                                                                 bool ADepositionnerConseil) {
  TBaseXiTrv& base = BaseTrv();
  base.XiPersonnel()->VerifierArticleExiste(ANumeroPersonnel, false);
  const TypeConseilDeClasse conseil = LireConseil(ANumeroConseil);
  bool depositionne = false;
  DansTransaction([&] {
    uint32_t convocationPresident = 0;
    const bool president =
        base.RequetesConseils()->EstPresidentDuConseil(ANumeroPersonnel, ANumeroConseil, convocationPresident);
    const uint32_t convocationAutre =
        base.XiConvocationConseil()->NumeroConvocation(GCC_AutrePersonnel, ANumeroPersonnel, ANumeroConseil);
    if (!president && convocationAutre == 0) return;
    const TypeGenreConvocationConseil genre = president ? GCC_President : GCC_AutrePersonnel;
    if (AObligatoire) {
      if (DiagnosticPersonnelDansConseil(&base, genre, ANumeroPersonnel, AContraintes, ANumeroConseil)) {
        if (!ADepositionnerConseil) return;
        // The flag is set even when the council cannot leave its place; the
        // refusal is kept in the journal rather than lost.
        try {
          Service<IServiceCoursConseilDeClasse>()->Depositionner(conseil.NumeroCours);
          depositionne = true;
        } catch (Exception& e) {
          JournaliserAvertissement(
              Format(LoadResString(rsConseilDepositionnementEchoue),
                     {static_cast<int64_t>(conseil.Ident), static_cast<int64_t>(ANumeroPersonnel)}),
              e.Message());
        }
      }
    } else if (president) {
      // The president always attends.
      return;
    }
    Service<IServiceConvocationConseil>()->ModifierEstObligatoire(president ? convocationPresident : convocationAutre,
                                                                  AObligatoire);
  });
  return depositionne;
}

bool TServiceConseilDeClasse::RendreObligatoireProfDansConseil(uint32_t ANumeroConseil, uint32_t ANumeroProfesseur,
                                                               bool AAjouterRessourceDansConseil,
                                                               TypeDiagnosticsConseil AContraintes) {
  TBaseXiTrv& base = BaseTrv();
  base.XiProfesseur()->VerifierArticleExiste(ANumeroProfesseur, false);
  const TypeConseilDeClasse conseil = LireConseil(ANumeroConseil);
  bool depositionne = false;
  DansTransaction([&] {
    if (!base.RequetesCoursDeRessource()->RessourceDansCours(TypeGenreRessource::Professeur, ANumeroProfesseur,
                                                             conseil.NumeroCours, DomaineComplet, false, {})) {
      if (!AAjouterRessourceDansConseil) return;
      CreerRelationRessource(TypeGenreRessource::Professeur, ANumeroProfesseur, false, conseil.NumeroCours);
    }
    depositionne = SetObligatoireProfDansConseil(ANumeroProfesseur, ANumeroConseil, true, AContraintes, true);
  });
  return depositionne;
}

IPtr<IResultat> TServiceConseilDeClasse::SetObligatoireTableauPersonnelsDansTableau(
    TOpenArray<uint32_t> ATableauPersonnels, TOpenArray<uint32_t> ATableauConseilsDeClasse, bool AObligatoire,
    TypeDiagnosticsConseil AContraintesAPrendreEnCompte, bool ADepositionnerConseil,
    TCardinalDynArray& AConseilsDepositionnes, TypeOptionOperationTableau AOption) {
  std::vector<uint32_t> depositionnes;
  return AvecReponseMemeSurException(
      AConseilsDepositionnes, [&] { return EnTableau(depositionnes); },
      [&]() -> IPtr<IResultat> {
        return BouclePaires(
            Xi(), ATableauPersonnels, ATableauConseilsDeClasse, AOption, [&](uint32_t APersonnel, uint32_t AConseil) {
              if (SetObligatoirePersonnelDansConseil(APersonnel, AConseil, AObligatoire, AContraintesAPrendreEnCompte,
                                                     ADepositionnerConseil))
                depositionnes.push_back(AConseil);
            });
      });
}

IPtr<IResultat> TServiceConseilDeClasse::SetObligatoireTableauProfsDansTableau(
    TOpenArray<uint32_t> ATableauProfesseurs, TOpenArray<uint32_t> ATableauConseils, bool AObligatoire,
    TypeDiagnosticsConseil AContraintesAPrendreEnCompte, bool ADepositionnerConseil,
    TCardinalDynArray& AConseilsDepositionnes, TypeOptionOperationTableau AOption) {
  TypeEnsembleCardinal depositionnes;
  return AvecReponseMemeSurException(
      AConseilsDepositionnes, [&] { return depositionnes.VersTableau(); },
      [&]() -> IPtr<IResultat> {
        return BouclePaires(Xi(), ATableauProfesseurs, ATableauConseils, AOption,
                            [&](uint32_t AProfesseur, uint32_t AConseil) {
                              if (SetObligatoireProfDansConseil(AProfesseur, AConseil, AObligatoire,
                                                                AContraintesAPrendreEnCompte, ADepositionnerConseil))
                                depositionnes.Ajouter(AConseil);
                            });
      });
}

IPtr<IResultat> TServiceConseilDeClasse::RendreObligatoireEnLAjoutantSiNecessaireProfesseurDansTableau(
    TOpenArray<uint32_t> ATableauConseilsDeClasse, uint32_t ANumeroProfesseur, bool AAjouterRessourceDansConseil,
    TypeDiagnosticsConseil AContraintesAPrendreEnCompte, TCardinalDynArray& AConseilsDepositionnes,
    TypeOptionOperationTableau AOption) {
  std::vector<uint32_t> depositionnes;
  return AvecReponseMemeSurException(
      AConseilsDepositionnes, [&] { return EnTableau(depositionnes); },
      [&]() -> IPtr<IResultat> {
        return OperationTableau(
            GenreTableau::Modification, Comptage::SansSucces, Xi(), ATableauConseilsDeClasse, AOption,
            [&](uint32_t AConseil) {
              if (RendreObligatoireProfDansConseil(AConseil, ANumeroProfesseur, AAjouterRessourceDansConseil,
                                                   AContraintesAPrendreEnCompte))
                depositionnes.push_back(AConseil);
            });
      });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_ConseilDeClasse_Operations.inc"
