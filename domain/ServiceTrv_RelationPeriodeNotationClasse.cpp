#include "domain/ServiceTrv_RelationPeriodeNotationClasse.h"

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/NetBase.h"
#include "domain/AppelService.h"
#include "domain/OutilsCurseur.h"
#include "domain/VlmPeriodeNotation.h"
#include "domain/VlmSituation.h"
#include "queries/Requetes_Groupe.h"
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationClasse.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/marks/TableTrv_Bulletin.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationNiveauPeriodeNotation.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableTrv_Service.h"

namespace {

TBaseXiTrv* BaseClasses() { return BaseXiVlm::BaseXiCourante(); }

TXiRelationPeriodeNotationClasse* RelationsClasses() {
  TBaseXiTrv* base = BaseClasses();
  return base != nullptr ? base->XiRelationPeriodeNotationClasse() : nullptr;
}

const TypeRelationPeriodeNotationClasse* Relation(uint32_t ANumeroClasse, uint32_t ANumeroPeriode) {
  TXiRelationPeriodeNotationClasse* relations = RelationsClasses();
  if (relations == nullptr) return nullptr;
  return RecordSiExiste(*relations, relations->NumeroRelation(ANumeroClasse, ANumeroPeriode));
}

// Whether the period suits the class's marking kind as its report card sees
// it: quarterly any period but 4 to 6, half-yearly any but 1 to 3 and 6,
// yearly any but 1 to 5.
bool PeriodeConvientAuGenre(TypeGenreNotation AGenre, uint32_t APeriode) {
  switch (AGenre) {
    case TypeGenreNotation::Trimestrielle: return APeriode < cPeriodeSemestre1 || APeriode > cPeriodeAnnuelle;
    case TypeGenreNotation::Semestrielle:
      return !(APeriode >= cPeriodeTrimestre1 && APeriode <= cPeriodeTrimestre3) && APeriode != cPeriodeAnnuelle;
    case TypeGenreNotation::Annuelle: return APeriode < cPeriodeTrimestre1 || APeriode > cPeriodeSemestre2;
    default: return true;
  }
}

// The repair's own test: a link's period fits its class's kind (quarterly:
// not 0 nor 4 to 6; half-yearly: from 4 and not 6; yearly: from 6).
bool PeriodeCorrigeeConvient(TypeGenreNotation AGenre, uint32_t APeriode) {
  switch (AGenre) {
    case TypeGenreNotation::Trimestrielle: return APeriode != 0 && (APeriode < cPeriodeSemestre1 || APeriode > cPeriodeAnnuelle);
    case TypeGenreNotation::Semestrielle: return APeriode >= cPeriodeSemestre1 && APeriode != cPeriodeAnnuelle;
    case TypeGenreNotation::Annuelle: return APeriode >= cPeriodeAnnuelle;
    default: return true;
  }
}

template <class TOperation>
bool AppelerClasse(const char16_t* ANom, TOperation&& AOperation) {
  return AppelService::Appeler(AppelService::ListeServicesCourante(),
                               ServiceTrv_RelationPeriodeNotationClasse::ServiceRelationPeriodeNotationClasse, ANom,
                               std::forward<TOperation>(AOperation));
}

uint32_t RelationClasseCourante() { return OutilsCurseur::NumeroCourant(RelationsClasses()); }

TDateTime DateFinOfficielleDeLaPeriode(uint32_t ANumeroPeriode) {
  return TRelationPeriodeNotationClasse::DateFinOfficielleDuLibelle(TPeriodeNotation::StrLibelle(ANumeroPeriode));
}

}  // namespace

namespace ServiceTrv_RelationPeriodeNotationClasse {

bool CreerRelationPeriodeClasse(uint32_t APeriode, uint32_t AClasse) {
  uint32_t cree = 0;
  const bool ok = AppelerClasse(u"ServiceTrv_RelationPeriodeNotationClasse.CreerRelationPeriodeClasse",
                          [&](IServiceRelationPeriodeNotationClasse& S) { S.Creer(APeriode, AClasse, cree); });
  if (ok && RelationsClasses() != nullptr && cree != 0) RelationsClasses()->GestionCourant()->Acceder(cree);
  return ok;
}

bool ModifierNoteCloture(uint32_t ANumeroRelation, bool ACloturer) {
  return AppelerClasse(u"ServiceTrv_RelationPeriodeNotationClasse.ModifierNoteCloture",
                 [&](IServiceRelationPeriodeNotationClasse& S) { S.ModifierNoteCloture(ANumeroRelation, ACloturer); });
}
bool ModifierNoteClotureCourante(bool ACloturer) { return ModifierNoteCloture(RelationClasseCourante(), ACloturer); }

bool ModifierApprCloture(uint32_t ANumeroRelation, bool ACloturer) {
  return AppelerClasse(u"ServiceTrv_RelationPeriodeNotationClasse.ModifierApprCloture",
                 [&](IServiceRelationPeriodeNotationClasse& S) { S.ModifierApprCloture(ANumeroRelation, ACloturer); });
}
bool ModifierApprClotureCourante(bool ACloturer) { return ModifierApprCloture(RelationClasseCourante(), ACloturer); }

bool ModifierBulletin(uint32_t ANumeroRelation, uint32_t ANumeroBulletin) {
  return AppelerClasse(u"ServiceTrv_RelationPeriodeNotationClasse.ModifierBulletin",
                 [&](IServiceRelationPeriodeNotationClasse& S) { S.ModifierBulletin(ANumeroRelation, ANumeroBulletin); });
}
bool ModifierBulletinCourant(uint32_t ANumeroBulletin) { return ModifierBulletin(RelationClasseCourante(), ANumeroBulletin); }

bool ModifierDateClotureVS(uint32_t ANumeroRelation, TDateTime ADate) {
  return AppelerClasse(u"ServiceTrv_RelationPeriodeNotationClasse.ModifierDateClotureVS",
                 [&](IServiceRelationPeriodeNotationClasse& S) { S.ModifierDateClotureVS(ANumeroRelation, ADate); });
}
bool ModifierDateClotureVSCourante(TDateTime ADate) { return ModifierDateClotureVS(RelationClasseCourante(), ADate); }

bool ModifierDateBulletin(uint32_t ANumeroRelation, TDateTime ADate) {
  return AppelerClasse(u"ServiceTrv_RelationPeriodeNotationClasse.ModifierDateBulletin",
                 [&](IServiceRelationPeriodeNotationClasse& S) { S.ModifierDateBulletin(ANumeroRelation, ADate); });
}

bool ModifierDateReleve(uint32_t ANumeroRelation, TDateTime ADate) {
  return AppelerClasse(u"ServiceTrv_RelationPeriodeNotationClasse.ModifierDateReleve",
                 [&](IServiceRelationPeriodeNotationClasse& S) { S.ModifierDateReleve(ANumeroRelation, ADate); });
}

bool ConversionEnCours() {
  TNetBase* netBase = VlmSituation::NetBaseCourante();
  return netBase != nullptr && ((netBase->GetOperationsEnCours() >> onb_ConversionDonnees) & 1U) != 0;
}

void CreerRelationsPeriodesClasses() {
  TBaseXiTrv* base = BaseClasses();
  if (base == nullptr || !ConversionEnCours()) return;
  TGardeCurseur garde(base->XiRelationPeriodeNotationClasse());
  const uint32_t nbPeriodes = base->XiPeriodeNotation()->PlusGrandNumero();
  const uint32_t nbClasses = base->XiClasse()->PlusGrandNumero();
  for (uint32_t p = 1; p <= nbPeriodes; ++p) {
    if (RecordSiExiste(*base->XiPeriodeNotation(), p) == nullptr) continue;
    for (uint32_t c = 1; c <= nbClasses; ++c) {
      if (RecordSiExiste(*base->XiClasse(), c) == nullptr) continue;
      if (Relation(c, p) == nullptr) CreerRelationPeriodeClasse(p, c);
    }
  }
}

void CorrigerRelationsPeriodesClasses() {
  TBaseXiTrv* base = BaseClasses();
  if (base == nullptr) return;
  TXiRelationPeriodeNotationClasse& relations = *base->XiRelationPeriodeNotationClasse();
  TGardeCurseur garde(&relations);
  const TParametresAnnee& annee = *base->ParametresAnnee();
  const uint32_t annuelle = base->XiPeriodeNotation()->NumeroPeriodePredefinie(pnAnnuelle);
  if (ConversionEnCours()) {
    const uint32_t bulletinParDefaut = base->XiBulletin()->NumeroBulletinParDefaut();
    for (uint32_t n = 1; n <= relations.PlusGrandNumero(); ++n) {
      const TypeRelationPeriodeNotationClasse* r = RecordSiExiste(relations, n);
      if (r == nullptr) continue;
      const TypeClasse* classe = RecordSiExiste(*base->XiClasse(), r->NumeroClasse);
      if (classe != nullptr && !PeriodeCorrigeeConvient(classe->GenreNotation, r->NumeroPeriodeNotation) &&
          r->NumeroBulletin != bulletinParDefaut)
        ModifierBulletin(n, bulletinParDefaut);
      r = RecordSiExiste(relations, n);
      if (r != nullptr && r->NumeroPeriodeNotation == 0) {
        if (r->NoteCloturee) ModifierNoteCloture(n, false);
        if (r->AppCloturee) ModifierApprCloture(n, false);
      }
    }
    for (uint32_t n = 1; n <= relations.PlusGrandNumero(); ++n) {
      const TypeRelationPeriodeNotationClasse* r = RecordSiExiste(relations, n);
      if (r != nullptr && annuelle != 0 && r->NumeroPeriodeNotation == annuelle && r->DateClotureVS == 0)
        ModifierDateClotureVS(n, DateFinOfficielleDeLaPeriode(r->NumeroPeriodeNotation));
    }
    for (uint32_t c = 1; c <= base->XiClasse()->PlusGrandNumero(); ++c) {
      const TypeClasse* classe = RecordSiExiste(*base->XiClasse(), c);
      if (classe == nullptr) continue;
      if (Relation(c, 0) == nullptr) CreerRelationPeriodeClasse(0, c);
    }
  }
  for (uint32_t n = 1; n <= relations.PlusGrandNumero(); ++n) {
    const TypeRelationPeriodeNotationClasse* r = RecordSiExiste(relations, n);
    if (r == nullptr || r->DateClotureVS <= 0) continue;
    if (r->DateClotureVS < annee.GetPremiereDate() || r->DateClotureVS > annee.GetDerniereDate())
      ModifierDateClotureVS(n, DateFinOfficielleDeLaPeriode(r->NumeroPeriodeNotation));
  }
}

bool AccederRelationNiveauPeriode(uint32_t ANumeroPeriode, uint32_t ANumeroNiveau) {
  TBaseXiTrv* base = BaseClasses();
  if (base == nullptr) return false;
  TXiRelationNiveauPeriodeNotation& relations = *base->XiRelationNiveauPeriodeNotation();
  const uint32_t n = relations.NumeroRelation(ANumeroPeriode, ANumeroNiveau);
  return n != 0 && relations.GestionCourant()->Acceder(n);
}

bool PeriodeNonRestreinteAuNiveauDeClasse(uint32_t ANumeroPeriode, uint32_t ANumeroClasse) {
  TBaseXiTrv* base = BaseClasses();
  if (base == nullptr || base->XiPeriodeNotation()->EstPeriodePredefinie(ANumeroPeriode)) return false;
  const uint32_t niveau = base->XiClasse()->GetNumeroNiveau(ANumeroClasse);
  return base->XiRelationNiveauPeriodeNotation()->NumeroRelation(ANumeroPeriode, niveau) == 0;
}

uint32_t PeriodeDuGroupeParRang(uint32_t ANumeroPeriode, int32_t ARang) {
  TBaseXiTrv* base = BaseClasses();
  if (base == nullptr || ANumeroPeriode == 0 || !base->XiPeriodeNotation()->ArticleExiste(ANumeroPeriode) ||
      base->XiPeriodeNotation()->EstPeriodePredefinie(ANumeroPeriode))
    return 0;
  TXiGroupe& groupes = *base->XiGroupe();
  if (!groupes.GestionCourant()->AccederParRang(groupes.FIndexNomVIRAMEL, ARang)) return 0;
  const uint32_t groupe = groupes.GestionCourant()->NumeroArticleCourant();
  TXiRelationNiveauPeriodeNotation& relations = *base->XiRelationNiveauPeriodeNotation();
  const TypePeriodeNotationCalcul& record = VlmPeriodeNotation::PeriodeNotationCalcul();
  const uint32_t niveau =
      base->RequetesGroupe()->NiveauDeGroupe(groupe, record.DateDebutNotation, record.DateFinNotation);
  if (niveau != 0) return relations.NumeroRelation(ANumeroPeriode, niveau) == 0 ? 1 : 0;
  TypeEnsembleCardinal classes;
  base->RequetesGroupe()->ClassesDesElevesDeGroupe(groupe, classes, record.DateDebutNotation, record.DateFinNotation);
  bool avec = false;
  bool sans = false;
  for (int32_t i = 0; i < classes.Count(); ++i) {
    if (relations.NumeroRelation(ANumeroPeriode, base->XiClasse()->GetNumeroNiveau(classes.Element(i))) != 0)
      avec = true;
    else
      sans = true;
  }
  if (!avec) return 1;
  return sans ? 0x7FFF : 0;
}

}  // namespace ServiceTrv_RelationPeriodeNotationClasse

bool TRelationPeriodeNotationClasse::GetArticle(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroClasse,
                                                TypeRelationPeriodeNotationClasse& ARelation) {
  const TypeRelationPeriodeNotationClasse* r = Relation(ANumeroClasse, ANumeroPeriodeNotation);
  if (r == nullptr) return false;
  ARelation = *r;
  return true;
}

uint32_t TRelationPeriodeNotationClasse::GetArticleNumero(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroClasse) {
  TXiRelationPeriodeNotationClasse* relations = RelationsClasses();
  return relations != nullptr ? relations->NumeroRelation(ANumeroClasse, ANumeroPeriodeNotation) : 0;
}

bool TRelationPeriodeNotationClasse::AccederRelation(uint32_t ANumeroClasse, uint32_t ANumeroPeriode) {
  const uint32_t n = GetArticleNumero(ANumeroPeriode, ANumeroClasse);
  return n != 0 && RelationsClasses()->GestionCourant()->Acceder(n);
}

bool TRelationPeriodeNotationClasse::AccederRelationDeClasseCourante(uint32_t ANumeroPeriode) {
  TBaseXiTrv* base = BaseClasses();
  return base != nullptr && AccederRelation(OutilsCurseur::NumeroCourant(base->XiClasse()), ANumeroPeriode);
}

uint32_t TRelationPeriodeNotationClasse::NumeroBulletinDeLaPeriode(uint32_t ANumeroPeriode) {
  TBaseXiTrv* base = BaseClasses();
  return base != nullptr ? NumeroBulletinDeClasse(OutilsCurseur::NumeroCourant(base->XiClasse()), ANumeroPeriode) : 0;
}

uint32_t TRelationPeriodeNotationClasse::NumeroBulletinDeClasse(uint32_t ANumeroClasse, uint32_t ANumeroPeriode) {
  TBaseXiTrv* base = BaseClasses();
  const TypeRelationPeriodeNotationClasse* r = Relation(ANumeroClasse, ANumeroPeriode);
  const TypeClasse* classe = base != nullptr ? RecordSiExiste(*base->XiClasse(), ANumeroClasse) : nullptr;
  if (r == nullptr || classe == nullptr || !PeriodeConvientAuGenre(classe->GenreNotation, ANumeroPeriode)) return 0;
  return r->NumeroBulletin;
}

TypeNote TRelationPeriodeNotationClasse::CoefficientPeriode(uint32_t ANumeroClasse, uint32_t ANumeroPeriode) {
  const TypeRelationPeriodeNotationClasse* r = Relation(ANumeroClasse, ANumeroPeriode);
  return r != nullptr ? r->Coefficient : cNoteCoefficientNeutre;
}

Type_Arrondi::TypeArrondi TRelationPeriodeNotationClasse::ArrondiPeriode(uint32_t ANumeroClasse,
                                                                         uint32_t ANumeroPeriode) {
  const TypeRelationPeriodeNotationClasse* r = Relation(ANumeroClasse, ANumeroPeriode);
  return r != nullptr ? r->Arrondi : Type_Arrondi::TypeArrondi::PasDArrondi;
}

bool TRelationPeriodeNotationClasse::AppreciationsCloturees(uint32_t ANumeroPeriode, uint32_t ANumeroClasse) {
  TXiRelationPeriodeNotationClasse* relations = RelationsClasses();
  return relations != nullptr && relations->AppreciationsCloturees(ANumeroPeriode, ANumeroClasse);
}

bool TRelationPeriodeNotationClasse::NotationCloturee(uint32_t ANumeroPeriode, uint32_t ANumeroService) {
  TBaseXiTrv* base = BaseClasses();
  const TypeService* service = base != nullptr ? RecordSiExiste(*base->XiService(), ANumeroService) : nullptr;
  if (service == nullptr) return false;
  if (service->NumeroClasse != 0 || service->NumeroGroupe == 0) {
    const TypeRelationPeriodeNotationClasse* r = Relation(service->NumeroClasse, ANumeroPeriode);
    return r != nullptr && (r->NoteCloturee || r->AppCloturee);
  }
  const TypeListeCardinal fils = base->XiService()->NumerosServicesFils(ANumeroService);
  for (int32_t i = 0; i < fils.Count(); ++i) {
    const TypeService* sous = RecordSiExiste(*base->XiService(), fils.Element(i));
    if (sous == nullptr || fils.Element(i) == ANumeroService) continue;
    const TypeRelationPeriodeNotationClasse* r = Relation(sous->NumeroClasse, ANumeroPeriode);
    if (r != nullptr && (r->NoteCloturee || r->AppCloturee)) return true;
  }
  return false;
}

TDateTime TRelationPeriodeNotationClasse::DateFinPourClasse(uint32_t ANumeroClasse, uint32_t ANumeroPeriode) {
  TBaseXiTrv* base = BaseClasses();
  if (base == nullptr) return 0;
  const TypePeriodeNotation* periode = RecordSiExiste(*base->XiPeriodeNotation(), ANumeroPeriode);
  if (periode != nullptr && !base->XiPeriodeNotation()->EstPeriodePredefinie(ANumeroPeriode)) return periode->DateFin;
  const TypeRelationPeriodeNotationClasse* r = Relation(ANumeroClasse, ANumeroPeriode);
  return r != nullptr ? r->DateClotureVS : 0;
}

TDateTime TRelationPeriodeNotationClasse::DateFinOfficielleDuLibelle(const Chaine& ALibelle) {
  TBaseXiTrv* base = BaseClasses();
  if (base == nullptr) return 0;
  TXiPeriodeNotation& periodes = *base->XiPeriodeNotation();
  for (int g = pnTrimestre1; g <= pnAnnuelle; ++g) {
    const auto genre = static_cast<TypeGenrePeriodeNotation>(g);
    if (ALibelle != periodes.LibellePeriode(periodes.NumeroPeriodePredefinie(genre))) continue;
    return base->ParametresAnnee()->GetDateFinPeriodeNotationOfficielle(static_cast<TypePeriodeNotationOfficielle>(g));
  }
  return 0;
}

bool TRelationPeriodeNotationClasse::ParcourirRelations(const TypeFonctionParcours& AVisiteur) {
  TXiRelationPeriodeNotationClasse* relations = RelationsClasses();
  if (relations == nullptr) return false;
  TGardeCurseur garde(relations);
  return OutilsCurseur::ParcourirIndexDepuisPremier<TypeRelationPeriodeNotationClasse>(
      relations->GestionCourant(), relations->IndexCreation(),
      [&](const TypeRelationPeriodeNotationClasse&) { return AVisiteur(); });
}
