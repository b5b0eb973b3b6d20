// The class service's settings that reach beyond the class row: the
// timetable constraints (a row of their own, one per class), the calendar
// pushed to the class's availabilities and courses, the level carried over
// to what depends on it, and the marking kind, which remaps every
// period-bound row of the class's pupils, assessments and report settings.
// Each change that touches several rows runs in one transaction of the
// school base: a failure part-way leaves nothing of it.
#include <functional>
#include <set>
#include <vector>

#include "base/BaseXiTrv.h"
#include "domain/VlmDevoir.h"
#include "foundation/ResultatOperationTableau.h"
#include "link/ResultatsServices.h"
#include "queries/Requetes_CoursDeRessource.h"
#include "queries/Requetes_Disponibilite.h"
#include "queries/Requetes_Eleve.h"
#include "queries/Requetes_Groupe.h"
#include "queries/Requetes_ServiceNotation.h"
#include "services/framework/Archetypes.h"
#include "services/interfaces/ServiceTrv_Appreciation.h"
#include "services/interfaces/ServiceTrv_AppreciationAnnuelle.h"
#include "services/interfaces/ServiceTrv_Cours.h"
#include "services/interfaces/ServiceTrv_Disponibilite.h"
#include "services/interfaces/ServiceTrv_Groupe.h"
#include "services/interfaces/ServiceTrv_Historique.h"
#include "services/interfaces/ServiceTrv_OrientationEleve.h"
#include "services/interfaces/ServiceTrv_RelationDevoirService.h"
#include "services/interfaces/ServiceTrv_RelationEleveService.h"
#include "services/interfaces/ServiceTrv_RelationNiveauMetaMatiere.h"
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationClasse.h"
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationService.h"
#include "services/interfaces/ServiceTrv_RelationProfMetaMatiere.h"
#include "services/structure/ImplServiceTrv_Classe.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/structure/TableTrv_Calendrier.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_ContraintesClasse.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/marks/TableTrv_Appreciation.h"
#include "tables/marks/TableTrv_AppreciationAnnuelle.h"
#include "tables/marks/TableTrv_Bulletin.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/timetable/TableTrv_Disponibilite.h"
#include "tables/marks/TableTrv_Historique.h"
#include "tables/forecast/TableTrv_OrientationEleve.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/marks/TableTrv_RelationDevoirService.h"
#include "tables/marks/TableTrv_RelationEleveService.h"
#include "tables/forecast/TableTrv_RelationNiveauMetaMatiere.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"
#include "tables/marks/TableTrv_RelationProfMetaMatiere.h"
#include "tables/marks/TableTrv_Service.h"

namespace {

using TChangementContraintes = std::function<void(TypeContraintesClasse&)>;

// ---- Timetable constraints

// The class checked (unless AControles is off) and read; in a transaction,
// its constraints row checked likewise, changed and written. A class whose
// constraints row is missing cannot be changed: "Modification impossible",
// nothing written.
void ChangerContraintes(TServiceLocal& AService, uint32_t ANumeroClasse, bool AControles,
                        const TChangementContraintes& AChangement) {
  TBaseXiTrv& base = AService.BaseTrv();
  TXiClasse& classes = *base.XiClasse();
  TXiContraintesClasse& contraintes = *base.XiContraintesClasse();
  if (AControles) TServicesBase::VerifierArticleModifiable(&classes, ANumeroClasse);
  TypeClasse classe;
  classes.LireArticle(ANumeroClasse, classe);
  AService.DansTransaction([&] {
    const uint32_t numero = classe.NumeroContraintes;
    if (numero == 0 || !contraintes.ArticleExiste(numero))
      TServicesBase::LeverResultatModificationImpossible(&contraintes);
    if (AControles) TServicesBase::VerifierArticleModifiable(&contraintes, numero);
    TypeContraintesClasse record;
    contraintes.LireArticle(numero, record);
    AChangement(record);
    Ecriture(contraintes, numero, record);
  });
}

IPtr<IResultat> TableauSansSucces(TServiceLocal& AService, TOpenArray<uint32_t> ATableauClasses,
                                   TypeOptionOperationTableau AOption,
                                   const std::function<void(uint32_t)>& AOperation) {
  return TServiceLocal::OperationTableau(GenreTableau::Modification, Comptage::SansSucces,
                                         *AService.BaseTrv().XiClasse(), ATableauClasses, AOption, AOperation);
}

// A number of places cut from a half-day: never the whole day (at most the
// places per day minus one).
uint32_t BornerHeuresEcourtees(const TParametresGrille& AGrille, uint32_t AHeures) {
  const uint32_t places = AGrille.GetPlacesParJour();
  if (places > 0 && AHeures >= places) return places - 1;
  return AHeures;
}

// A number of shortened days: at most the days of the grid week.
uint32_t BornerJours(const TParametresGrille& AGrille, uint32_t AJours) {
  const int32_t jours = AGrille.GetNombreJoursOuvres();
  const uint32_t borne = jours > 0 ? static_cast<uint32_t>(jours) : 0;
  return AJours > borne ? borne : AJours;
}

// ---- Marking periods

// The predefined periods a row of a pupil or an appreciation may carry.
enum class Periode { T1, T2, T3, S1, S2, Annee, Autre };

struct TPeriodesPredefinies {
  uint32_t T1 = 0, T2 = 0, T3 = 0, S1 = 0, S2 = 0, Annee = 0;

  explicit TPeriodesPredefinies(const TXiPeriodeNotation& APeriodes)
      : T1(APeriodes.NumeroPeriodePredefinie(pnTrimestre1)),
        T2(APeriodes.NumeroPeriodePredefinie(pnTrimestre2)),
        T3(APeriodes.NumeroPeriodePredefinie(pnTrimestre3)),
        S1(APeriodes.NumeroPeriodePredefinie(pnSemestre1)),
        S2(APeriodes.NumeroPeriodePredefinie(pnSemestre2)),
        Annee(APeriodes.NumeroPeriodePredefinie(pnAnnuelle)) {}

  Periode De(uint32_t ANumero) const {
    if (ANumero == 0) return Periode::Autre;
    if (ANumero == T1) return Periode::T1;
    if (ANumero == T2) return Periode::T2;
    if (ANumero == T3) return Periode::T3;
    if (ANumero == S1) return Periode::S1;
    if (ANumero == S2) return Periode::S2;
    if (ANumero == Annee) return Periode::Annee;
    return Periode::Autre;
  }
  uint32_t Numero(Periode APeriode) const {
    switch (APeriode) {
      case Periode::T1: return T1;
      case Periode::T2: return T2;
      case Periode::T3: return T3;
      case Periode::S1: return S1;
      case Periode::S2: return S2;
      case Periode::Annee: return Annee;
      case Periode::Autre: break;
    }
    return 0;
  }
  // A predefined period of another marking kind than AGenre.
  bool EstPredefinieHorsGenre(uint32_t ANumero, TypeGenreNotation AGenre) const {
    switch (De(ANumero)) {
      case Periode::T1:
      case Periode::T2:
      case Periode::T3: return AGenre != TypeGenreNotation::Trimestrielle;
      case Periode::S1:
      case Periode::S2: return AGenre != TypeGenreNotation::Semestrielle;
      case Periode::Annee: return AGenre != TypeGenreNotation::Annuelle;
      case Periode::Autre: break;
    }
    return false;
  }
};

// What becomes of a pupil/service row of a period when the class takes a
// marking kind: the period it moves to (none: deleted) and the periods
// added beside it with the same bonus.
struct TRemappageEleveService {
  bool Supprimer = false;
  Periode Deplacer = Periode::Autre;  // Autre: unchanged
  std::vector<Periode> Ajouter;
};

TRemappageEleveService RemappageEleveService(TypeGenreNotation AGenre, Periode APeriode) {
  switch (AGenre) {
    case TypeGenreNotation::Trimestrielle:
      if (APeriode == Periode::S1) return {false, Periode::T1, {}};
      if (APeriode == Periode::S2) return {false, Periode::T2, {Periode::T3}};
      if (APeriode == Periode::Annee) return {false, Periode::T1, {Periode::T2, Periode::T3}};
      break;
    case TypeGenreNotation::Semestrielle:
      if (APeriode == Periode::T1) return {false, Periode::S1, {}};
      if (APeriode == Periode::T2) return {false, Periode::S2, {}};
      if (APeriode == Periode::T3) return {true, Periode::Autre, {}};
      if (APeriode == Periode::Annee) return {false, Periode::S1, {Periode::S2}};
      break;
    case TypeGenreNotation::Annuelle:
      if (APeriode == Periode::T1 || APeriode == Periode::S1) return {false, Periode::Annee, {}};
      if (APeriode == Periode::T2 || APeriode == Periode::T3 || APeriode == Periode::S2) return {true, Periode::Autre, {}};
      break;
    default: break;
  }
  return {};
}

// The period an appreciation of a period takes (Autre: unchanged).
Periode RemappageAppreciation(TypeGenreNotation AGenre, Periode APeriode) {
  switch (AGenre) {
    case TypeGenreNotation::Trimestrielle:
      if (APeriode == Periode::S1 || APeriode == Periode::Annee) return Periode::T1;
      if (APeriode == Periode::S2) return Periode::T2;
      break;
    case TypeGenreNotation::Semestrielle:
      if (APeriode == Periode::T1 || APeriode == Periode::Annee) return Periode::S1;
      if (APeriode == Periode::T2) return Periode::S2;
      break;
    case TypeGenreNotation::Annuelle:
      if (APeriode == Periode::T1 || APeriode == Periode::S1) return Periode::Annee;
      break;
    default: break;
  }
  return Periode::Autre;
}

TDynArray<uint32_t> ElevesDeClasseSurAnnee(TBaseXiTrv& ABase, uint32_t ANumeroClasse) {
  TypeEnsembleCardinal eleves;
  ABase.RequetesEleve()->ElevesDeRessourceSurAnnee(TypeGenreRessource::Classe, ANumeroClasse, 0, eleves);
  return eleves.VersTableau();
}

TDynArray<uint32_t> GroupesDeClasseSurAnnee(TBaseXiTrv& ABase, uint32_t ANumeroClasse) {
  TypeEnsembleCardinal groupes;
  ABase.RequetesGroupe()->GroupesDesElevesDeClasseSurAnnee(ANumeroClasse, groupes);
  return groupes.VersTableau();
}

// The pupil/service rows of the pupil remapped to the kind.
void RemapperRelationsEleveService(TServiceLocal& AService, const TPeriodesPredefinies& APeriodes,
                                   TypeGenreNotation AGenre, uint32_t AEleve) {
  TBaseXiTrv& base = AService.BaseTrv();
  TXiRelationEleveService& relations = *base.XiRelationEleveService();
  TXiRelationPeriodeNotationService& periodesServices = *base.XiRelationPeriodeNotationService();
  const TypeListeCardinal numeros = relations.NumerosRelationsDEleve(AEleve);
  const IPtr<IServiceRelationEleveService> service = AService.Service<IServiceRelationEleveService>();
  for (int32_t i = 0; i < numeros.Count(); ++i) {
    const uint32_t numero = numeros.Element(i);
    TypeRelationEleveService relation;
    relations.LireArticle(numero, relation);
    TypeRelationPeriodeNotationService periodeService;
    periodesServices.LireArticle(relation.NumeroRelationPeriodeNotationService, periodeService);
    const TRemappageEleveService remappage =
        RemappageEleveService(AGenre, APeriodes.De(periodeService.NumeroPeriodeNotation));
    const auto effective = [&](Periode APeriode) {
      return periodesServices.NumeroRelationEffective(APeriodes.Numero(APeriode), periodeService.NumeroService);
    };
    if (remappage.Supprimer) {
      service->Supprimer(numero);
      continue;
    }
    if (remappage.Deplacer != Periode::Autre)
      service->ModifierRelationPeriodeNotationService(numero, effective(remappage.Deplacer));
    for (const Periode ajout : remappage.Ajouter) {
      uint32_t cree = 0;
      service->Creer(AEleve, effective(ajout), relation.Bonus, cree);
    }
  }
}

// The appreciations of the pupil moved to the kind's period; one already
// there for the same pupil, class, service and rank gives way.
void RemapperAppreciations(TServiceLocal& AService, const TPeriodesPredefinies& APeriodes, TypeGenreNotation AGenre,
                           uint32_t AEleve) {
  TXiAppreciation& appreciations = *AService.BaseTrv().XiAppreciation();
  TCardinalDynArray numeros;
  appreciations.NumerosAppreciationsDEleve(AEleve, numeros);
  const IPtr<IServiceAppreciation> service = AService.Service<IServiceAppreciation>();
  for (const uint32_t numero : numeros) {
    // A row deleted as the one in the way of an earlier one is gone.
    if (!appreciations.ArticleExiste(numero)) continue;
    TypeAppreciation appreciation;
    appreciations.LireArticle(numero, appreciation);
    const Periode nouvelle = RemappageAppreciation(AGenre, APeriodes.De(appreciation.NumeroPeriodeNotation));
    if (nouvelle == Periode::Autre) continue;
    const uint32_t periode = APeriodes.Numero(nouvelle);
    if (periode == appreciation.NumeroPeriodeNotation) continue;
    const uint32_t existante = appreciations.NumeroAppreciation(appreciation.NumeroEleve, appreciation.NumeroClasse,
                                                                appreciation.NumeroService, periode, appreciation.Rang);
    if (existante != 0 && existante != numero) service->Supprimer(existante);
    appreciation.NumeroPeriodeNotation = periode;
    service->Modifier(numero, appreciation);
  }
}

// A yearly marking keeps neither the second-term family wishes nor the
// council's advice.
void SupprimerOrientationsTrimestrielles(TServiceLocal& AService, uint32_t AEleve) {
  TXiOrientationEleve& orientations = *AService.BaseTrv().XiOrientationEleve();
  TCardinalDynArray numeros;
  orientations.NumerosOrientationsDEleve(AEleve, numeros);
  for (const uint32_t numero : numeros) {
    TypeOrientationEleve orientation;
    orientations.LireArticle(numero, orientation);
    if (orientation.GenreOrientation == CO_DemandeFamilleT2 || orientation.GenreOrientation == CO_AvisConseil)
      AService.Service<IServiceOrientationEleve>()->Supprimer(numero);
  }
}

// The assessments of the class's services (group services included) moved
// to the periods of the kind that correspond to theirs at their date.
void RemapperDevoirs(TServiceLocal& AService, uint32_t ANumeroClasse, TypeGenreNotation AGenre) {
  TBaseXiTrv& base = AService.BaseTrv();
  TXiRelationDevoirService& liens = *base.XiRelationDevoirService();
  TXiPeriodeNotation& periodes = *base.XiPeriodeNotation();
  TXiDevoir& devoirs = *base.XiDevoir();
  TRequetesServiceNotation& requetes = *base.RequetesServiceNotation();
  const TypeListeCardinal services = base.XiService()->NumerosServicesDeClasse(ANumeroClasse, true);
  for (int32_t i = 0; i < services.Count(); ++i) {
    const TypeListeCardinal numeros = liens.NumerosRelationsDeService(services.Element(i));
    for (int32_t j = 0; j < numeros.Count(); ++j) {
      const uint32_t numero = numeros.Element(j);
      TypeRelationDevoirService lien;
      liens.LireArticle(numero, lien);
      TypeDevoir devoir;
      devoirs.LireArticle(lien.NumeroDevoir, devoir);
      // The period of the kind for one of the link's periods; 0 when it has
      // none, belongs to no kind or nothing corresponds.
      const auto correspondante = [&](uint32_t APeriode) -> uint32_t {
        if (APeriode == 0 || !periodes.ArticleExiste(APeriode)) return 0;
        if (periodes.GenreNotationDePeriode(APeriode) == TypeGenreNotation::Aucun) return 0;
        uint32_t periode = APeriode;
        return requetes.PeriodeCorrespondante(periode, AGenre, devoir.DateDevoir) ? periode : 0;
      };
      const uint32_t principale = correspondante(lien.NumeroPeriodeNotationPrincipale);
      const uint32_t secondaire = correspondante(lien.NumeroPeriodeNotationSecondaire);
      const IPtr<IServiceRelationDevoirService> service = AService.Service<IServiceRelationDevoirService>();
      if (principale != 0 && principale != lien.NumeroPeriodeNotationPrincipale)
        service->ModifierPeriodePrincipale(numero, principale);
      if (secondaire != 0 && secondaire != lien.NumeroPeriodeNotationSecondaire)
        service->ModifierPeriodeSecondaire(numero, secondaire);
    }
  }
}

// The class's period links of other kinds get the standard report card;
// a yearly marking rounds nothing, on the class's links and on the
// whole-year links of its own services.
void AdapterPeriodesDeClasse(TServiceLocal& AService, const TPeriodesPredefinies& APeriodes, uint32_t ANumeroClasse,
                             TypeGenreNotation AGenre) {
  TBaseXiTrv& base = AService.BaseTrv();
  TXiRelationPeriodeNotationClasse& relations = *base.XiRelationPeriodeNotationClasse();
  const TypeListeCardinal numeros = relations.NumerosRelationsDeClasse(ANumeroClasse);
  const uint32_t standard = base.XiBulletin()->NumeroBulletinParDefaut();
  for (int32_t i = 0; i < numeros.Count(); ++i) {
    TypeRelationPeriodeNotationClasse relation;
    relations.LireArticle(numeros.Element(i), relation);
    if (APeriodes.EstPredefinieHorsGenre(relation.NumeroPeriodeNotation, AGenre))
      AService.Service<IServiceRelationPeriodeNotationClasse>()->ModifierBulletin(numeros.Element(i), standard);
  }
  if (AGenre != TypeGenreNotation::Annuelle) return;
  for (int32_t i = 0; i < numeros.Count(); ++i)
    AService.Service<IServiceRelationPeriodeNotationClasse>()->ModifierArrondi(numeros.Element(i),
                                                                              Type_Arrondi::TypeArrondi::PasDArrondi);
  TXiService& services = *base.XiService();
  const TypeListeCardinal numerosServices = services.NumerosServicesDeClasse(ANumeroClasse, true);
  for (int32_t i = 0; i < numerosServices.Count(); ++i) {
    TypeService service;
    services.LireArticle(numerosServices.Element(i), service);
    if (service.NumeroGroupe != 0) continue;
    const uint32_t annee =
        base.XiRelationPeriodeNotationService()->NumeroRelationEffective(0, numerosServices.Element(i));
    if (annee != 0)
      AService.Service<IServiceRelationPeriodeNotationService>()->ModifierArrondi(annee, Type_Arrondi::TypeArrondi::PasDArrondi);
  }
}

// ---- Level

// The level/meta-subject links and the teachers' meta-subject rows follow
// the class from level AAncien to ANouveau.
void ReporterMetaMatieres(TServiceLocal& AService, uint32_t ANumeroClasse, uint32_t AAncien, uint32_t ANouveau) {
  TBaseXiTrv& base = AService.BaseTrv();
  TXiService& services = *base.XiService();
  TXiMatiere& matieres = *base.XiMatiere();
  std::set<uint32_t> metaMatieres;
  std::set<uint32_t> professeurs;
  const TypeListeCardinal numeros = services.NumerosServicesDeClasse(ANumeroClasse, true);
  for (int32_t i = 0; i < numeros.Count(); ++i) {
    TypeService service;
    services.LireArticle(numeros.Element(i), service);
    if (!TableTrv_Service::EstServiceMatiere(service)) continue;
    metaMatieres.insert(matieres.GetNumeroMetaMatiere(service.NumeroMatiere));
    if (services.NumerosSousServices(numeros.Element(i)).Count() == 0 && service.NumeroProfesseur != 0)
      professeurs.insert(service.NumeroProfesseur);
  }
  // The meta-subjects still taught in another class of the old level.
  std::set<uint32_t> restantes;
  if (AAncien != 0) {
    const TypeListeCardinal classes = base.XiClasse()->GetClassesDeNiveauParNom(AAncien);
    for (int32_t i = 0; i < classes.Count(); ++i) {
      if (classes.Element(i) == ANumeroClasse) continue;
      const TypeListeCardinal autres = services.NumerosServicesDeClasse(classes.Element(i), true);
      for (int32_t j = 0; j < autres.Count(); ++j) {
        TypeService service;
        services.LireArticle(autres.Element(j), service);
        if (TableTrv_Service::EstServiceMatiere(service)) restantes.insert(matieres.GetNumeroMetaMatiere(service.NumeroMatiere));
      }
    }
  }
  TXiRelationNiveauMetaMatiere& liens = *base.XiRelationNiveauMetaMatiere();
  const IPtr<IServiceRelationNiveauMetaMatiere> serviceLiens = AService.Service<IServiceRelationNiveauMetaMatiere>();
  for (const uint32_t metaMatiere : metaMatieres) {
    if (metaMatiere == 0) continue;
    if (AAncien != 0 && !restantes.contains(metaMatiere)) {
      const uint32_t lien = liens.NumeroRelation(metaMatiere, AAncien);
      if (lien != 0) serviceLiens->Supprimer(lien);
    }
    if (ANouveau != 0 && liens.NumeroRelation(metaMatiere, ANouveau) == 0) {
      uint32_t cree = 0;
      serviceLiens->AffecterNiveauALaMetaMatiere(ANouveau, metaMatiere, cree);
    }
  }
  TXiRelationProfMetaMatiere& relationsProfs = *base.XiRelationProfMetaMatiere();
  for (const uint32_t professeur : professeurs) {
    const TypeListeCardinal relations = relationsProfs.NumerosRelationsDeProfesseur(professeur);
    for (int32_t i = 0; i < relations.Count(); ++i)
      AService.Service<IServiceRelationProfMetaMatiere>()->Supprimer(relations.Element(i));
    VlmDevoir::RecalculerStatistiquesDuProfesseur(professeur);
  }
}

}  // namespace

// ---- Timetable constraints

void TServiceClasse::ModifierTravailEnDemiJournee(uint32_t ANumeroClasse, bool ATravailEnDemiJournee) {
  ChangerContraintes(*this, ANumeroClasse, true,
                     [&](TypeContraintesClasse& C) { C.TravailEnDemiJournee = ATravailEnDemiJournee; });
}

IPtr<IResultat> TServiceClasse::ModifierTravailEnDemiJourneeTableau(TOpenArray<uint32_t> ATableauClasses,
                                                                    bool ATravailEnDemiJournee,
                                                                    TypeOptionOperationTableau AOption) {
  return TableauSansSucces(*this, ATableauClasses, AOption,
                            [&](uint32_t N) { ModifierTravailEnDemiJournee(N, ATravailEnDemiJournee); });
}

void TServiceClasse::ModifierMaxHeuresParJour(uint32_t ANumeroClasse, uint32_t AMaxHeuresParJour) {
  ChangerContraintes(*this, ANumeroClasse, true, [&](TypeContraintesClasse& C) {
    C.MaxHeuresParJour = AMaxHeuresParJour;
    // 0 lifts the daily limit and leaves the half-days' own.
    if (AMaxHeuresParJour == 0) return;
    if (C.MaxHeuresMatin > AMaxHeuresParJour) C.MaxHeuresMatin = AMaxHeuresParJour;
    if (C.MaxHeuresApresMidi > AMaxHeuresParJour) C.MaxHeuresApresMidi = AMaxHeuresParJour;
  });
}

IPtr<IResultat> TServiceClasse::ModifierMaxHeuresParJourTableau(TOpenArray<uint32_t> ATableauClasses,
                                                                uint32_t AMaxHeuresParJour,
                                                                TypeOptionOperationTableau AOption) {
  return TableauSansSucces(*this, ATableauClasses, AOption,
                            [&](uint32_t N) { ModifierMaxHeuresParJour(N, AMaxHeuresParJour); });
}

void TServiceClasse::ModifierMaxHeuresMatin(uint32_t ANumeroClasse, uint32_t AMaxHeuresMatin) {
  ChangerContraintes(*this, ANumeroClasse, true, [&](TypeContraintesClasse& C) {
    C.MaxHeuresMatin = C.MaxHeuresParJour != 0 && AMaxHeuresMatin > C.MaxHeuresParJour ? C.MaxHeuresParJour
                                                                                       : AMaxHeuresMatin;
  });
}

IPtr<IResultat> TServiceClasse::ModifierMaxHeuresMatinTableau(TOpenArray<uint32_t> ATableauClasses,
                                                              uint32_t AMaxHeuresMatin,
                                                              TypeOptionOperationTableau AOption) {
  return TableauSansSucces(*this, ATableauClasses, AOption,
                            [&](uint32_t N) { ModifierMaxHeuresMatin(N, AMaxHeuresMatin); });
}

void TServiceClasse::ModifierMaxHeuresApresMidi(uint32_t ANumeroClasse, uint32_t AMaxHeuresApresMidi) {
  ChangerContraintes(*this, ANumeroClasse, true, [&](TypeContraintesClasse& C) {
    C.MaxHeuresApresMidi = C.MaxHeuresParJour != 0 && AMaxHeuresApresMidi > C.MaxHeuresParJour
                               ? C.MaxHeuresParJour
                               : AMaxHeuresApresMidi;
  });
}

IPtr<IResultat> TServiceClasse::ModifierMaxHeuresApresMidiTableau(TOpenArray<uint32_t> ATableauClasses,
                                                                  uint32_t AMaxHeuresApresMidi,
                                                                  TypeOptionOperationTableau AOption) {
  return TableauSansSucces(*this, ATableauClasses, AOption,
                            [&](uint32_t N) { ModifierMaxHeuresApresMidi(N, AMaxHeuresApresMidi); });
}

void TServiceClasse::ModifierMaxMatinsTravailles(uint32_t ANumeroClasse, uint32_t AMaxMatinsTravailles) {
  ChangerContraintes(*this, ANumeroClasse, true,
                     [&](TypeContraintesClasse& C) { C.MaxMatinsTravailles = AMaxMatinsTravailles; });
}

IPtr<IResultat> TServiceClasse::ModifierMaxMatinsTravaillesTableau(TOpenArray<uint32_t> ATableauClasses,
                                                                   uint32_t AMaxMatinsTravailles,
                                                                   TypeOptionOperationTableau AOption) {
  return TableauSansSucces(*this, ATableauClasses, AOption,
                            [&](uint32_t N) { ModifierMaxMatinsTravailles(N, AMaxMatinsTravailles); });
}

void TServiceClasse::ModifierMaxApresMidisTravailles(uint32_t ANumeroClasse, uint32_t AMaxApresMidisTravailles) {
  ChangerContraintes(*this, ANumeroClasse, true,
                     [&](TypeContraintesClasse& C) { C.MaxApresMidisTravailles = AMaxApresMidisTravailles; });
}

IPtr<IResultat> TServiceClasse::ModifierMaxApresMidisTravaillesTableau(TOpenArray<uint32_t> ATableauClasses,
                                                                       uint32_t AMaxApresMidisTravailles,
                                                                       TypeOptionOperationTableau AOption) {
  return TableauSansSucces(*this, ATableauClasses, AOption,
                            [&](uint32_t N) { ModifierMaxApresMidisTravailles(N, AMaxApresMidisTravailles); });
}

void TServiceClasse::ModifierJoursEcourtesMatin(uint32_t ANumeroClasse, uint32_t AJoursEcourtesMatin) {
  ChangerContraintes(*this, ANumeroClasse, true, [&](TypeContraintesClasse& C) {
    C.JoursEcourtesAuPlusTotGarantis = BornerJours(*BaseTrv().ParametresGrille(), AJoursEcourtesMatin);
  });
}

IPtr<IResultat> TServiceClasse::ModifierJoursEcourtesMatinTableau(TOpenArray<uint32_t> ATableauClasses,
                                                                  uint32_t AJoursEcourtesMatin,
                                                                  TypeOptionOperationTableau AOption) {
  return TableauSansSucces(*this, ATableauClasses, AOption,
                            [&](uint32_t N) { ModifierJoursEcourtesMatin(N, AJoursEcourtesMatin); });
}

void TServiceClasse::ModifierHeuresEcourteesMatin(uint32_t ANumeroClasse, uint32_t AHeuresEcourteesMatin) {
  ChangerContraintes(*this, ANumeroClasse, true, [&](TypeContraintesClasse& C) {
    C.NombreHeuresEcourteesAuPlusTot = BornerHeuresEcourtees(*BaseTrv().ParametresGrille(), AHeuresEcourteesMatin);
  });
}

IPtr<IResultat> TServiceClasse::ModifierHeuresEcourteesMatinTableau(TOpenArray<uint32_t> ATableauClasses,
                                                                    uint32_t AHeuresEcourteesMatin,
                                                                    TypeOptionOperationTableau AOption) {
  return TableauSansSucces(*this, ATableauClasses, AOption,
                            [&](uint32_t N) { ModifierHeuresEcourteesMatin(N, AHeuresEcourteesMatin); });
}

void TServiceClasse::ModifierJoursEcourtesApresMidi(uint32_t ANumeroClasse, uint32_t AJoursEcourtesApresMidi) {
  ChangerContraintes(*this, ANumeroClasse, true, [&](TypeContraintesClasse& C) {
    C.JoursEcourtesAuPlusTardGarantis = BornerJours(*BaseTrv().ParametresGrille(), AJoursEcourtesApresMidi);
  });
}

IPtr<IResultat> TServiceClasse::ModifierJoursEcourtesApresMidiTableau(TOpenArray<uint32_t> ATableauClasses,
                                                                      uint32_t AJoursEcourtesApresMidi,
                                                                      TypeOptionOperationTableau AOption) {
  return TableauSansSucces(*this, ATableauClasses, AOption,
                            [&](uint32_t N) { ModifierJoursEcourtesApresMidi(N, AJoursEcourtesApresMidi); });
}

void TServiceClasse::ModifierHeuresEcourteesApresMidi(uint32_t ANumeroClasse, uint32_t AHeuresEcourteesApresMidi) {
  ChangerContraintes(*this, ANumeroClasse, true, [&](TypeContraintesClasse& C) {
    C.NombreHeuresEcourteesAuPlusTard =
        BornerHeuresEcourtees(*BaseTrv().ParametresGrille(), AHeuresEcourteesApresMidi);
  });
}

IPtr<IResultat> TServiceClasse::ModifierHeuresEcourteesApresMidiTableau(TOpenArray<uint32_t> ATableauClasses,
                                                                        uint32_t AHeuresEcourteesApresMidi,
                                                                        TypeOptionOperationTableau AOption) {
  return TableauSansSucces(*this, ATableauClasses, AOption,
                            [&](uint32_t N) { ModifierHeuresEcourteesApresMidi(N, AHeuresEcourteesApresMidi); });
}

void TServiceClasse::ModifierJoursConcernesDemiPension(uint32_t ANumeroClasse, TypeJoursSemaine AJoursConcernes) {
  ChangerContraintes(*this, ANumeroClasse, true,
                     [&](TypeContraintesClasse& C) { C.JoursConcernesDemiPension = AJoursConcernes; });
}

IPtr<IResultat> TServiceClasse::ModifierJoursConcernesDemiPensionTableau(TOpenArray<uint32_t> ATableauClasses,
                                                                         TypeJoursSemaine AJoursConcernes,
                                                                         TypeOptionOperationTableau AOption) {
  return TableauSansSucces(*this, ATableauClasses, AOption,
                            [&](uint32_t N) { ModifierJoursConcernesDemiPension(N, AJoursConcernes); });
}

void TServiceClasse::AjouterOuRetirerJoursDansJoursConcernesDemiPension(uint32_t ANumeroClasse,
                                                                        TypeJoursSemaine AJoursConcernes,
                                                                        bool AAjout) {
  // The canteen days follow the grid even on rows the user may not edit.
  ChangerContraintes(*this, ANumeroClasse, false, [&](TypeContraintesClasse& C) {
    C.JoursConcernesDemiPension =
        AAjout ? C.JoursConcernesDemiPension + AJoursConcernes : C.JoursConcernesDemiPension - AJoursConcernes;
  });
}

IPtr<IResultat> TServiceClasse::AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau(
    TOpenArray<uint32_t> ATableauClasses, TypeJoursSemaine AJoursConcernes, bool AAjout,
    TypeOptionOperationTableau AOption) {
  return TableauSansSucces(*this, ATableauClasses, AOption, [&](uint32_t N) {
    AjouterOuRetirerJoursDansJoursConcernesDemiPension(N, AJoursConcernes, AAjout);
  });
}

void TServiceClasse::AffecterContraintesInitiales(uint32_t ANumeroClasse) {
  TBaseXiTrv& base = BaseTrv();
  DansTransaction([&] {
    TXiContraintesClasse& contraintes = *base.XiContraintesClasse();
    ModificationSansControle(*base.XiClasse(), ANumeroClasse, [&](TypeClasse& AClasse) {
      // The row it had, if any, stays where it is: the base verification
      // that calls this deals with it.
      TypeContraintesClasse record;
      contraintes.InitialiserArticle(record);
      AClasse.NumeroContraintes = Creation(contraintes, record);
    });
  });
}

IPtr<IResultat> TServiceClasse::ReInitialiserContraintesTableau(TOpenArray<uint32_t> ATableauClasses,
                                                                TypeOptionOperationTableau AOption) {
  TBaseXiTrv& base = BaseTrv();
  IPtr<IResultat> global;
  DansTransaction([&] {
    IPtr<IResultat> resultat;
    ResultatBase::CreerResultatModificationTableauPartielle(false, resultat);
    const IPtr<IEditionResultatOperationTableau> edition =
        InterfaceComme<IEditionResultatOperationTableau>(resultat);
    edition->SetTable(IPtr<IXiClientServeurBase>(static_cast<IXiClientServeurBase*>(base.XiClasse())));
    std::set<uint32_t> classes(ATableauClasses.begin(), ATableauClasses.end());
    TypeContraintesClasse defaut;
    base.XiContraintesClasse()->InitialiserArticle(defaut);
    constexpr TypeOptionOperationTableau continuer = OOT_ContinuerSiErreurRetourSucces;
    using TEtape = std::function<IPtr<IResultat>(TOpenArray<uint32_t>)>;
    const TEtape etapes[] = {
        [&](TOpenArray<uint32_t> T) { return ModifierTravailEnDemiJourneeTableau(T, defaut.TravailEnDemiJournee, continuer); },
        [&](TOpenArray<uint32_t> T) { return ModifierMaxHeuresParJourTableau(T, defaut.MaxHeuresParJour, continuer); },
        [&](TOpenArray<uint32_t> T) { return ModifierMaxHeuresMatinTableau(T, defaut.MaxHeuresMatin, continuer); },
        [&](TOpenArray<uint32_t> T) { return ModifierMaxHeuresApresMidiTableau(T, defaut.MaxHeuresApresMidi, continuer); },
        [&](TOpenArray<uint32_t> T) { return ModifierMaxMatinsTravaillesTableau(T, defaut.MaxMatinsTravailles, continuer); },
        [&](TOpenArray<uint32_t> T) {
          return ModifierMaxApresMidisTravaillesTableau(T, defaut.MaxApresMidisTravailles, continuer);
        },
        [&](TOpenArray<uint32_t> T) {
          return ModifierJoursEcourtesMatinTableau(T, defaut.JoursEcourtesAuPlusTotGarantis, continuer);
        },
        [&](TOpenArray<uint32_t> T) {
          return ModifierJoursEcourtesApresMidiTableau(T, defaut.JoursEcourtesAuPlusTardGarantis, continuer);
        },
        [&](TOpenArray<uint32_t> T) {
          return ModifierHeuresEcourteesApresMidiTableau(T, defaut.NombreHeuresEcourteesAuPlusTard, continuer);
        },
    };
    for (const TEtape& etape : etapes) {
      const std::vector<uint32_t> restantes(classes.begin(), classes.end());
      const IPtr<IResultat> resultatEtape = etape(restantes);
      // A class that failed once is left alone by the later steps. It is
      // also counted in error by the overall result, whose error test would
      // otherwise pass a failed reset for a success.
      TDynArray<uint32_t> echecs;
      ResultatOperationTableau::NumerosEnErreurDe(resultatEtape.get(), echecs);
      for (const uint32_t echec : echecs) {
        classes.erase(echec);
        edition->AjouterNumeroEnErreur(echec);
      }
      if (resultatEtape) edition->AjouterResultat(resultatEtape);
    }
    edition->GetResultatSiNecessaire(global, static_cast<uint8_t>(AOption));
  });
  return global;
}

// ---- Calendar

void TServiceClasse::ModifierCalendrier(uint32_t ANumeroClasse, uint32_t ANumeroCalendrier) {
  TBaseXiTrv& base = BaseTrv();
  base.XiCalendrier()->VerifierArticleExiste(ANumeroCalendrier, true);
  TServicesBase::VerifierArticleModifiable(base.XiClasse(), ANumeroClasse);
  DansTransaction([&] {
    ModificationChampSansControle(*base.XiClasse(), ANumeroClasse, &TypeClasse::NumeroCalendrier, ANumeroCalendrier);
    TypeListeCardinal disponibilites;
    base.RequetesDisponibilite()->DisponibilitesDifferencieesAB(GA_Classe, ANumeroClasse, ANumeroCalendrier, true,
                                                                DomaineComplet, disponibilites);
    Service<IServiceDisponibilite>()->SupprimerTableau(disponibilites.VersTableau(), OOT_AnnulerSiErreur);
    TypeEnsembleCardinal cours;
    base.RequetesCoursDeRessource()->CoursDeRessource(
        TypeGenreRessource::Classe, ANumeroClasse,
        TypeEnsembleStatutsCours{EnseignementNormal, ConseilDeClasse, EnseignementRemplacement, EnseignementAnnule,
                                 EnseignementPermanence},
        base.ParametresAnnee()->GetDomaineAnnee(), false, cours);
    // A child course follows its father's calendar.
    std::vector<uint32_t> aModifier;
    TXiCours& tableCours = *base.XiCours();
    for (const uint32_t c : cours.VersTableau()) {
      TypeCours record;
      tableCours.LireArticle(c, record);
      if (record.Parente != CoursFils) aModifier.push_back(c);
    }
    // The course service's refusals leave those courses as they were.
    if (!aModifier.empty()) Service<IServiceCours>()->ModifierCalendrier(aModifier, ANumeroCalendrier);
  });
}

IPtr<IResultat> TServiceClasse::ModifierCalendrierTableau(TOpenArray<uint32_t> ATableauClasses,
                                                          uint32_t ANumeroCalendrier,
                                                          TypeOptionOperationTableau AOption) {
  return TableauSansSucces(*this, ATableauClasses, AOption,
                            [&](uint32_t N) { ModifierCalendrier(N, ANumeroCalendrier); });
}

// ---- Level

void TServiceClasse::ModifierNiveau(uint32_t ANumeroClasse, uint32_t ANumeroNiveau, bool AAvecRepercutionSurGroupe) {
  TBaseXiTrv& base = BaseTrv();
  DansTransaction([&] {
    base.XiNiveau()->VerifierArticleExiste(ANumeroNiveau, true);
    TXiClasse& classes = *base.XiClasse();
    TypeClasse classe;
    classes.LireArticle(ANumeroClasse, classe);
    const uint32_t ancien = classe.NumeroNiveau;
    if (ANumeroNiveau == ancien) return;
    classe.NumeroNiveau = ANumeroNiveau;
    Ecriture(classes, ANumeroClasse, classe);

    if (classes.EstClasseDeTroisieme(ANumeroClasse))
      ModifierDatePublierBrevet(ANumeroClasse, DatePublierBrevetParDefaut(classe.GenreNotation));

    ReporterMetaMatieres(*this, ANumeroClasse, ancien, ANumeroNiveau);

    {
      TCardinalDynArray historiques;
      base.XiHistorique()->NumerosHistoriquesDeClasse(ANumeroClasse, CH_Classe, historiques);
      for (const uint32_t h : historiques) Service<IServiceHistorique>()->ModifierNumeroNiveau(h, ANumeroNiveau);
    }

    const TParametresAnnee& annee = *base.ParametresAnnee();
    TypeEnsembleCardinal elevesAnnee;
    base.RequetesEleve()->ElevesDeClasse(ANumeroClasse, elevesAnnee, annee.GetPremiereDate(), annee.GetDerniereDate());
    {
      TXiAppreciationAnnuelle& appreciations = *base.XiAppreciationAnnuelle();
      TCardinalDynArray numeros;
      if (ancien != 0) appreciations.NumerosAppreciationsAnnuellesDeNiveau(ancien, numeros);
      for (const uint32_t numero : numeros) {
        TypeAppreciationAnnuelle appreciation;
        appreciations.LireArticle(numero, appreciation);
        if (!base.XiEleve()->ArticleExiste(appreciation.NumeroEleve)) continue;
        if (!elevesAnnee.Contient(appreciation.NumeroEleve)) continue;
        appreciation.NumeroNiveau = ANumeroNiveau;
        Service<IServiceAppreciationAnnuelle>()->Modifier(numero, appreciation);
      }
    }

    for (const uint32_t eleve : ElevesDeClasseSurAnnee(base, ANumeroClasse)) {
      TCardinalDynArray orientations;
      base.XiOrientationEleve()->NumerosOrientationsDEleve(eleve, orientations);
      for (const uint32_t o : orientations) Service<IServiceOrientationEleve>()->Supprimer(o);
    }

    if (AAvecRepercutionSurGroupe) {
      TXiGroupe& groupes = *base.XiGroupe();
      for (const uint32_t groupe : GroupesDeClasseSurAnnee(base, ANumeroClasse)) {
        TypeGroupe record;
        groupes.LireArticle(groupe, record);
        if (record.NumeroNiveau == ancien) Service<IServiceGroupe>()->ModifierNiveau(groupe, ANumeroNiveau);
      }
    }
  });
}

IPtr<IResultat> TServiceClasse::ModifierNiveauTableau(TOpenArray<uint32_t> ATableauClasses, uint32_t ANumeroNiveau,
                                                      bool AAvecRepercutionSurGroupe,
                                                      TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, *BaseTrv().XiClasse(), ATableauClasses,
                          AOption,
                          [&](uint32_t N) { ModifierNiveau(N, ANumeroNiveau, AAvecRepercutionSurGroupe); });
}

// ---- Marking kind

void TServiceClasse::ModifierGenreNotation(uint32_t ANumeroClasse, TypeGenreNotation AGenreNotation) {
  TBaseXiTrv& base = BaseTrv();
  DansTransaction([&] {
    TXiClasse& classes = *base.XiClasse();
    Modification(classes, ANumeroClasse, [&](TypeClasse& AClasse) {
      AClasse.GenreNotation = AGenreNotation;
      if (classes.EstClasseDeTroisieme(ANumeroClasse))
        AClasse.DatePublierBrevet = DatePublierBrevetParDefaut(AGenreNotation);
    });

    RemapperDevoirs(*this, ANumeroClasse, AGenreNotation);

    const TPeriodesPredefinies periodes(*base.XiPeriodeNotation());
    for (const uint32_t eleve : ElevesDeClasseSurAnnee(base, ANumeroClasse)) {
      RemapperRelationsEleveService(*this, periodes, AGenreNotation, eleve);
      RemapperAppreciations(*this, periodes, AGenreNotation, eleve);
      if (AGenreNotation == TypeGenreNotation::Annuelle) SupprimerOrientationsTrimestrielles(*this, eleve);
    }

    for (const uint32_t groupe : GroupesDeClasseSurAnnee(base, ANumeroClasse))
      Service<IServiceGroupe>()->ActualiserGenreNotation(groupe);

    AdapterPeriodesDeClasse(*this, periodes, ANumeroClasse, AGenreNotation);
  });
}

IPtr<IResultat> TServiceClasse::ModifierGenreNotationTableau(TOpenArray<uint32_t> ATableauClasses,
                                                             TypeGenreNotation AGenreNotation,
                                                             TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, *BaseTrv().XiClasse(), ATableauClasses,
                          AOption, [&](uint32_t N) { ModifierGenreNotation(N, AGenreNotation); });
}
