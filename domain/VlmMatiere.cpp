#include "domain/VlmMatiere.h"

#include <vector>

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "domain/GardeCurseur.h"
#include "domain/OutilsCurseur.h"
#include "domain/ServiceTrv_SousMatiere.h"
#include "domain/DevoirsDuService.h"
#include "domain/VlmEleve.h"
#include "domain/VlmService.h"
#include "domain/VlmSituation.h"
#include "foundation/BaseCourante.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "platform/Chaines.h"
#include "tables/types/Type_Note.h"
#include "queries/Requetes_ServiceNotation.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/common/UtilitaireFormatage.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/marks/TableTrv_Evaluation.h"
#include "tables/marks/TableTrv_EvaluationHistorique.h"
#include "tables/marks/TableTrv_Historique.h"
#include "tables/forecast/TableTrv_RelationMatiereEleve.h"
#include "tables/forecast/TableTrv_RelationMetaMatiereEleve.h"
#include "tables/marks/TableTrv_RelationProfMetaMatiere.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/structure/TableTrv_SousMatiere.h"

using OutilsCurseur::LireCourant;
using OutilsCurseur::NumeroCourant;

namespace {

TBaseXiTrv* BaseDeNumero(uint32_t ANumero) { return BaseXiVlm::BaseXiDeNumero(static_cast<int32_t>(ANumero)); }

bool MemeTexte(const Chaine& A, const Chaine& B) {
  return !UtilitaireFormatage::DiffereSansCasseNiAccents(Trim(A), Trim(B));
}

// The first subject at or after the key in the (label, code) index.
uint32_t PremiereMatiereALaCle(TXiMatiere* AMatieres, const Chaine& ALibelle, const Chaine& ACode,
                               TypeMatiere& AMatiere) {
  TGardeCurseur garde(AMatieres);
  TypeMatiere cle{};
  cle.Libelle = ALibelle;
  cle.Code = ACode;
  AMatieres->GestionCourant()->Contenu = cle;
  AMatieres->GestionCourant()->Chercher(AMatieres->FIndexLibelleCode);
  return LireCourant(AMatieres, AMatiere) ? NumeroCourant(AMatieres) : 0;
}

}  // namespace

// ---- Subjects

uint32_t TMatiere::GetArticleNumero(uint32_t A_IBase, const Chaine& ALibelle, const Chaine& ACode) {
  TBaseXiTrv* base = BaseDeNumero(A_IBase);
  if (base == nullptr || base->XiMatiere() == nullptr) return 0;
  TypeMatiere matiere;
  const uint32_t numero = PremiereMatiereALaCle(base->XiMatiere(), ALibelle, ACode, matiere);
  return numero != 0 && MemeTexte(matiere.Libelle, ALibelle) && MemeTexte(matiere.Code, ACode) ? numero : 0;
}

uint32_t TMatiere::GetArticleNumero(const Chaine& ALibelle, const Chaine& ACode) {
  return GetArticleNumero(static_cast<uint32_t>(Stockage::BaseCourante), ALibelle, ACode);
}

bool TMatiere::Existe(const Chaine& ALibelle, const Chaine& ACode) { return GetArticleNumero(ALibelle, ACode) != 0; }

TypeListeCardinal TMatiere::ListeArticles(const Chaine& ALibelle) {
  TypeListeCardinal liste;
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiMatiere() == nullptr) return liste;
  TypeMatiere matiere;
  const uint32_t numero = PremiereMatiereALaCle(base->XiMatiere(), ALibelle, Chaine(), matiere);
  if (numero != 0 && MemeTexte(matiere.Libelle, ALibelle)) liste.Ajouter(numero);
  return liste;
}

Chaine TMatiere::StrLibelle(uint32_t ANumero) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  TypeMatiere matiere;
  return base != nullptr && ANumero != 0 && base->XiMatiere()->TryLireArticle(ANumero, matiere) ? matiere.Libelle
                                                                                                : Chaine();
}

Chaine TMatiere::StrLibelleMatiere(uint32_t ANumeroMatiere, bool AAvecCode) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  TypeMatiere matiere;
  if (base == nullptr || ANumeroMatiere == 0 || !base->XiMatiere()->TryLireArticle(ANumeroMatiere, matiere))
    return Chaine();
  return AAvecCode && !matiere.Code.empty() ? matiere.Code + u" - " + matiere.Libelle : matiere.Libelle;
}

TypeReferencementsMatiere TMatiere::ArticleReference(uint32_t ANumero, const TypeReferencementsMatiere& AFiltre) {
  TypeReferencementsMatiere references;
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiMatiere() == nullptr) return references;
  const auto tester = [&](TypeReferencementMatiere AGenre, const std::function<bool()>& ATest) {
    if (AFiltre.Contient(AGenre) && ATest()) references.Inclure(AGenre);
  };
  tester(RefMatiereParDefaut, [&] { return ANumero != 0 && ANumero == base->XiMatiere()->GetNumeroMatiereVide(); });
  tester(RefMatiereParService,
         [&] { return base->XiService()->NumerosServicesDeGenreEtMatiere(ANumero, GS_Matiere).Count() > 0; });
  tester(RefMatiereParSousMatiere, [&] {
    const TypeListeCardinal sousMatieres = base->XiSousMatiere()->NumerosSousMatieresDeMatiere(ANumero);
    for (int32_t i = 0; i < sousMatieres.Count(); ++i)
      if (TSousMatiere::SuppressionArticleImpossible(sousMatieres.Element(i))) return true;
    return false;
  });
  tester(RefMatiereParEleveAnneeEnCours,
         [&] { return TRelationMatiereEleve::GetTableauArticlesDeGenreAnneeEtMatiere(IA_EnCours, ANumero).Length() > 0; });
  tester(RefMatiereParEleveAnneePrecedente, [&] {
    return TRelationMatiereEleve::GetTableauArticlesDeGenreAnneeEtMatiere(IA_Precedente, ANumero).Length() > 0;
  });
  tester(RefMatiereParHistorique, [&] {
    TCardinalDynArray historiques;
    base->XiHistorique()->NumerosHistoriquesDeMatiere(ANumero, historiques);
    return historiques.Length() > 0;
  });
  tester(RefMatiereParCours, [&] { return base->XiCours()->NumerosCoursDeMatiere(ANumero).Length() > 0; });
  tester(RefMatiereParEvaluation, [&] { return base->XiEvaluation()->NumerosEvaluationsDeMatiere(ANumero).Count() > 0; });
  tester(RefMatiereParEvaluationHistorique, [&] {
    return base->XiEvaluationHistorique()->NumerosEvaluationsDeMatiere(ANumero).Count() > 0 ||
           base->XiEvaluationHistorique()->NumerosEvaluationsDeMatiereLVE(ANumero).Count() > 0;
  });
  return references;
}

bool TMatiere::ArticleReference(uint32_t ANumero) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiMatiere() == nullptr || !base->XiMatiere()->ArticleExiste(ANumero)) return false;
  const TypeReferencementsMatiere filtre{RefMatiereParService,         RefMatiereParSousMatiere,
                                         RefMatiereParEleveAnneeEnCours, RefMatiereParEleveAnneePrecedente,
                                         RefMatiereParHistorique,      RefMatiereParCours};
  return !ArticleReference(ANumero, filtre).EstVide();
}

Chaine TMatiere::StrLibelleCourant() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  TypeMatiere matiere;
  return base != nullptr && LireCourant(base->XiMatiere(), matiere) ? matiere.Libelle : Chaine();
}

int32_t TMatiere::CouleurMetaMatiereCourante() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  TypeMatiere matiere;
  TypeMetaMatiere meta;
  if (base == nullptr || !LireCourant(base->XiMatiere(), matiere) ||
      !base->XiMetaMatiere()->TryLireArticle(matiere.NumeroMetaMatiere, meta))
    return 0;
  return meta.CouleurMeta;
}

bool TMatiere::ParcourirMatieres(const TypeFonctionParcours& AVisiteur) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiMatiere() == nullptr) return false;
  TXiMatiere* matieres = base->XiMatiere();
  TGardeCurseur garde(matieres);
  return OutilsCurseur::ParcourirIndexDepuisPremier<TypeMatiere>(matieres->GestionCourant(), matieres->IndexCreation(),
                                                                 [&](const TypeMatiere&) { return AVisiteur(); });
}

bool TMatiere::LibellesMajoritairementEnMajuscules() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiMatiere() == nullptr) return true;
  TXiMatiere* matieres = base->XiMatiere();
  const uint32_t parDefaut = matieres->GetNumeroMatiereVide();
  int32_t majuscules = 0, autres = 0;
  ParcourirMatieres([&] {
    TypeMatiere matiere;
    if (NumeroCourant(matieres) == parDefaut || !LireCourant(matieres, matiere)) return false;
    if (matiere.Libelle == AnsiUpperCase(matiere.Libelle))
      ++majuscules;
    else
      ++autres;
    return false;
  });
  return majuscules >= autres;
}

uint32_t TMatiere::ChercherOuCreerMatiereVieScolaire() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiMatiere() == nullptr) return 0;
  TXiMatiere* matieres = base->XiMatiere();
  const Chaine libelle = u"Vie Scolaire";
  const Chaine cherche = AnsiLowerCase(libelle);
  // The whole (label, code) index is read: a label with leading blanks sorts
  // before the key yet is the subject sought.
  uint32_t trouvee = 0;
  {
    TGardeCurseur garde(matieres);
    OutilsCurseur::ParcourirIndexDepuisPremier<TypeMatiere>(matieres->GestionCourant(), matieres->FIndexLibelleCode,
                                                            [&](const TypeMatiere& AMatiere) {
                                                              if (AnsiLowerCase(Trim(AMatiere.Libelle)) != cherche)
                                                                return false;
                                                              trouvee = NumeroCourant(matieres);
                                                              return true;
                                                            });
  }
  if (trouvee != 0) return trouvee;
  const Chaine nouveau = LibellesMajoritairementEnMajuscules() ? AnsiUpperCase(libelle) : libelle;
  return ServiceTrv_Matiere::CreerMatiere(nouveau, u"VIESCOLAIRE", 0, 0x0000FFFF, true, true);
}

// ---- Sub-subjects

uint32_t TSousMatiere::GetArticleNumero(uint32_t A_IBase, uint32_t ANumeroMatiereMere, const Chaine& ALibelle) {
  TBaseXiTrv* base = BaseDeNumero(A_IBase);
  if (base == nullptr || base->XiSousMatiere() == nullptr) return 0;
  const TypeListeCardinal sousMatieres = base->XiSousMatiere()->NumerosSousMatieresDeMatiere(ANumeroMatiereMere);
  for (int32_t i = 0; i < sousMatieres.Count(); ++i) {
    TypeSousMatiere sousMatiere;
    if (base->XiSousMatiere()->TryLireArticle(sousMatieres.Element(i), sousMatiere) &&
        MemeTexte(sousMatiere.Libelle, ALibelle))
      return sousMatieres.Element(i);
  }
  return 0;
}

uint32_t TSousMatiere::GetArticleNumero(uint32_t ANumeroMatiereMere, const Chaine& ALibelle) {
  return GetArticleNumero(static_cast<uint32_t>(Stockage::BaseCourante), ANumeroMatiereMere, ALibelle);
}

bool TSousMatiere::EstUnArticleParDefaut(uint32_t) { return false; }

bool TSousMatiere::ArticleReference(uint32_t ANumero) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  return base != nullptr && ANumero != 0 && base->XiSousMatiere()->ArticleExiste(ANumero) &&
         base->XiService()->NumerosServicesDeSousMatiere(ANumero).Count() > 0;
}

bool TSousMatiere::SuppressionArticleImpossible(uint32_t ANumero) {
  return EstUnArticleParDefaut(ANumero) || ArticleReference(ANumero);
}

uint32_t TSousMatiere::NumeroMatiereMere(uint32_t ANumeroSousMatiere) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  TypeSousMatiere sousMatiere;
  return base != nullptr && ANumeroSousMatiere != 0 &&
                 base->XiSousMatiere()->TryLireArticle(ANumeroSousMatiere, sousMatiere)
             ? sousMatiere.NumeroMatiereMere
             : 0;
}

Chaine TSousMatiere::StrLibelle(uint32_t ANumeroSousMatiere) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  TypeSousMatiere sousMatiere;
  return base != nullptr && ANumeroSousMatiere != 0 &&
                 base->XiSousMatiere()->TryLireArticle(ANumeroSousMatiere, sousMatiere)
             ? sousMatiere.Libelle
             : Chaine();
}

// ---- Meta-subjects

uint32_t TMetaMatiere::GetArticleNumero(uint32_t A_iBase, const Chaine& ALibelle) {
  TBaseXiTrv* base = BaseDeNumero(A_iBase);
  return base != nullptr && base->XiMetaMatiere() != nullptr ? base->XiMetaMatiere()->ChercherParLibelle(ALibelle, true)
                                                             : 0;
}

uint32_t TMetaMatiere::GetArticleNumero(const Chaine& ALibelle) {
  return GetArticleNumero(static_cast<uint32_t>(Stockage::BaseCourante), ALibelle);
}

bool TMetaMatiere::EstAffecteeAAuMoinsUneMatiere(uint32_t ANumeroMetaMatiere) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr) return false;
  TXiMatiere* matieres = base->XiMatiere();
  TGardeCurseur garde(matieres);
  TypeMatiere cle{};
  cle.NumeroMetaMatiere = ANumeroMetaMatiere;
  matieres->GestionCourant()->Contenu = cle;
  matieres->GestionCourant()->Chercher(matieres->FIndexMetaMatiere);
  TypeMatiere matiere;
  return LireCourant(matieres, matiere) && matiere.NumeroMetaMatiere == ANumeroMetaMatiere;
}

bool TMetaMatiere::EstNiveauA2LangueRegionale(uint32_t ANumero) {
  TypeMetaMatiere meta;
  BaseXiVlm::BaseXiCourante()->XiMetaMatiere()->LireArticle(ANumero, meta);
  return MemeTexte(meta.Libelle, u"NIVEAU A2 EN LANGUE REGIONALE");
}

bool TMetaMatiere::EstImposePourAfficherSesMatieresDEquivalence(uint32_t ANumero) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  TypeMetaMatiere meta;
  if (base == nullptr || ANumero == 0 || !base->XiMetaMatiere()->TryLireArticle(ANumero, meta)) return false;
  for (const char16_t* libelle : {u"LV1", u"LV2", u"LATIN", u"GREC", u"LANGUE REGIONALE", u"DECOUV. PROFESSION. 3H"})
    if (meta.Libelle == libelle) return true;
  return false;
}

TypeListeCardinal TMetaMatiere::ListeHistoireDesArts() {
  TypeListeCardinal liste;
  for (const char16_t* libelle : {u"ARTS PLASTIQUES", u"HIST-GEO-ED.CIVIQUE", u"HISTOIRE-GEOGRAPHIE"})
    liste.Ajouter(GetArticleNumero(libelle));
  return liste;
}

Chaine TMetaMatiere::StrLibelleCourant() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  TypeMetaMatiere meta;
  return base != nullptr && LireCourant(base->XiMetaMatiere(), meta) ? meta.Libelle : Chaine();
}

Chaine TMetaMatiere::StrLibelleLongCourant(bool AAvecLibelleCourt) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  TypeMetaMatiere meta;
  if (base == nullptr || !LireCourant(base->XiMetaMatiere(), meta)) return Chaine();
  if (AAvecLibelleCourt && meta.LibelleLong == u"OPTION FACULTATIVE") return meta.LibelleLong + u" " + meta.Libelle;
  return meta.LibelleLong;
}

Chaine TMetaMatiere::StrLibelleLong(uint32_t ANumero, bool AAvecLibelleCourt) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || ANumero == 0) return Chaine();
  TGardeCurseur garde(base->XiMetaMatiere());
  if (!base->XiMetaMatiere()->GestionCourant()->Acceder(ANumero)) return Chaine();
  return StrLibelleLongCourant(AAvecLibelleCourt);
}

bool TMetaMatiere::ParcourirMetaMatieres(const TypeFonctionParcours& AVisiteur) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiMetaMatiere() == nullptr) return false;
  TXiMetaMatiere* metas = base->XiMetaMatiere();
  TGardeCurseur garde(metas);
  return OutilsCurseur::ParcourirIndexDepuisPremier<TypeMetaMatiere>(
      metas->GestionCourant(), metas->IndexCreation(), [&](const TypeMetaMatiere&) { return AVisiteur(); });
}

bool TMetaMatiere::AffecterOrdreCourant(uint32_t AOrdre) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  TypeMetaMatiere meta;
  if (base == nullptr || !LireCourant(base->XiMetaMatiere(), meta)) return false;
  meta.Ordre = AOrdre;
  return base->XiMetaMatiere()->ModifierArticle(NumeroCourant(base->XiMetaMatiere()), meta);
}

void TMetaMatiere::AffecterOrdreSelonLibelle() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiMetaMatiere() == nullptr) return;
  TXiMetaMatiere* metas = base->XiMetaMatiere();
  TGardeCurseur garde(metas);
  uint32_t rang = 0;
  OutilsCurseur::ParcourirIndexDepuisPremier<TypeMetaMatiere>(metas->GestionCourant(), metas->FIndexLibelle,
                                                              [&](const TypeMetaMatiere&) {
                                                                AffecterOrdreCourant(++rang);
                                                                return false;
                                                              });
}

bool TMetaMatiere::OrdresEnDouble() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiMetaMatiere() == nullptr) return false;
  TXiMetaMatiere* metas = base->XiMetaMatiere();
  TGardeCurseur garde(metas);
  uint32_t precedent = 0;
  return OutilsCurseur::ParcourirIndexDepuisPremier<TypeMetaMatiere>(metas->GestionCourant(), metas->FIndexOrdreLibelle,
                                                                     [&](const TypeMetaMatiere& AMeta) {
                                                                       if (AMeta.Ordre == precedent) return true;
                                                                       precedent = AMeta.Ordre;
                                                                       return false;
                                                                     });
}

void TMetaMatiere::ConvertirMetaMatieresApresChargement(const TypeVersion& AVersion) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiMetaMatiere() == nullptr) return;
  if (VlmSituation::BaseCouranteEnConversion() && OrdresEnDouble()) AffecterOrdreSelonLibelle();
  if (!Type_ProduitMorvaneKelsa::VersionInferieure(AVersion, Type_ProduitMorvaneKelsa::CreerVersion({11, 0, 1, 0})))
    return;
  for (const char16_t* libelle : {u"NIVEAU A2 EN LANGUE REGIONALE", u"PREVENTION SANTE ENVIRONNEMENT"}) {
    const uint32_t numero = base->XiMetaMatiere()->ChercherParLibelle(libelle, false);
    TypeMetaMatiere meta;
    if (numero == 0 || !base->XiMetaMatiere()->TryLireArticle(numero, meta)) continue;
    meta.LibelleLong = libelle;
    ServiceTrv_MetaMatiere::ModifierMetaMatiere(numero, meta, true);
  }
}

// ---- Relations

TDynArray<uint32_t> TRelationMatiereEleve::GetTableauArticlesDeGenreAnneeEtMatiere(TypeGenreAnnee AGenreAnnee,
                                                                                   uint32_t ANumeroMatiere) {
  TypeListeCardinal liste;
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiRelationMatiereEleve() == nullptr) return liste.VersTableau();
  TXiRelationMatiereEleve* relations = base->XiRelationMatiereEleve();
  TGardeCurseur garde(relations);
  TypeRelationMatiereEleve cle{};
  cle.NumeroMatiere = ANumeroMatiere;
  cle.GenreAnnee = AGenreAnnee;
  OutilsCurseur::ParcourirIndexDepuisCle<TypeRelationMatiereEleve>(
      relations->GestionCourant(), relations->FIndexMatiereAnneeEleveOrdre, cle,
      [&](const TypeRelationMatiereEleve& R) {
        return R.NumeroMatiere == ANumeroMatiere && R.GenreAnnee == AGenreAnnee;
      },
      [&](const TypeRelationMatiereEleve&) {
        liste.Ajouter(NumeroCourant(relations));
        return false;
      });
  return liste.VersTableau();
}

uint32_t TRelationMatiereEleve::SupprimerRelationsInvalides() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiRelationMatiereEleve() == nullptr) return 0;
  TXiRelationMatiereEleve* relations = base->XiRelationMatiereEleve();
  const uint32_t parDefaut = base->XiMatiere()->GetNumeroMatiereVide();
  std::vector<uint32_t> invalides;
  {
    TGardeCurseur garde(relations);
    OutilsCurseur::ParcourirIndexDepuisPremier<TypeRelationMatiereEleve>(
        relations->GestionCourant(), relations->IndexCreation(), [&](const TypeRelationMatiereEleve& R) {
          if (R.NumeroMatiere == 0 || R.NumeroEleve == 0 || R.NumeroMatiere == parDefaut)
            invalides.push_back(NumeroCourant(relations));
          return false;
        });
  }
  for (const uint32_t numero : invalides) ServiceTrv_RelationMatiereEleve::SupprimerRelation(numero);
  return static_cast<uint32_t>(invalides.size());
}

void TRelationMatiereEleve::ConvertirRelationsApresChargement() {
  if (VlmSituation::BaseCouranteEnConversion()) SupprimerRelationsInvalides();
}

// ---- Meta-subject/pupil relations

TDynArray<uint32_t> TRelationMetaMatiereEleve::GetTableauMatiereDesRelationsMetaMatiereEleveDeMetaMatiereEtDEleveNumero(
    uint32_t ANumeroMetaMatiere, uint32_t ANumeroEleve, bool AUniquementSiLieeAUnServiceDeLEleve) {
  TypeListeCardinal matieres;
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiRelationMetaMatiereEleve() == nullptr) return matieres.VersTableau();
  TXiRelationMetaMatiereEleve* relations = base->XiRelationMetaMatiereEleve();
  const TypeListeCardinal numeros = relations->NumerosRelationsDeMetaMatiereEtDEleve(ANumeroMetaMatiere, ANumeroEleve);
  for (int32_t i = 0; i < numeros.Count(); ++i) {
    TypeRelationMetaMatiereEleve relation;
    if (!relations->TryLireArticle(numeros.Element(i), relation)) continue;
    if (AUniquementSiLieeAUnServiceDeLEleve &&
        !TEleve::TrouverMatiereDansServicesDeLEleve(relation.NumeroMatiere, ANumeroEleve))
      continue;
    matieres.Ajouter(relation.NumeroMatiere);
  }
  return matieres.VersTableau();
}

uint32_t TRelationMetaMatiereEleve::NumeroMetaMatiereDansRelationEleveEtMatiere(uint32_t ANumeroEleve,
                                                                               uint32_t ANumeroMatiere) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiRelationMetaMatiereEleve() == nullptr) return 0;
  TXiRelationMetaMatiereEleve* relations = base->XiRelationMetaMatiereEleve();
  // The index leads with the meta-subject: the first relation is the one
  // of the smallest meta-subject.
  uint32_t premiere = 0;
  const TypeListeCardinal numeros = relations->NumerosRelationsDEleve(ANumeroEleve);
  for (int32_t i = 0; i < numeros.Count(); ++i) {
    TypeRelationMetaMatiereEleve relation;
    if (relations->TryLireArticle(numeros.Element(i), relation) && relation.NumeroMatiere == ANumeroMatiere &&
        (premiere == 0 || relation.NumeroMetaMatiere < premiere))
      premiere = relation.NumeroMetaMatiere;
  }
  return premiere;
}

uint32_t TRelationMetaMatiereEleve::NumeroRelationEntreLaMetaMatiereLEleveEtLaMatiere(uint32_t A_IBase,
                                                                                     uint32_t ANumeroMetaMatiere,
                                                                                     uint32_t ANumeroEleve,
                                                                                     uint32_t ANumeroMatiere) {
  TBaseXiTrv* base = BaseDeNumero(A_IBase);
  if (base == nullptr || base->XiRelationMetaMatiereEleve() == nullptr) return 0;
  TXiRelationMetaMatiereEleve* relations = base->XiRelationMetaMatiereEleve();
  const TypeListeCardinal numeros = relations->NumerosRelationsDeMetaMatiereEtDEleve(ANumeroMetaMatiere, ANumeroEleve);
  for (int32_t i = 0; i < numeros.Count(); ++i) {
    TypeRelationMetaMatiereEleve relation;
    if (relations->TryLireArticle(numeros.Element(i), relation) && relation.NumeroMatiere == ANumeroMatiere)
      return numeros.Element(i);
  }
  return 0;
}

uint32_t TRelationMetaMatiereEleve::NumeroRelationEntreLaMetaMatiereLEleveEtLaMatiere(uint32_t ANumeroMetaMatiere,
                                                                                     uint32_t ANumeroEleve,
                                                                                     uint32_t ANumeroMatiere) {
  return NumeroRelationEntreLaMetaMatiereLEleveEtLaMatiere(static_cast<uint32_t>(Stockage::BaseCourante),
                                                           ANumeroMetaMatiere, ANumeroEleve, ANumeroMatiere);
}

Chaine TRelationMetaMatiereEleve::StrListeDesMatieresDessRelationsMetaMatiereEleveDeMetaMatiereEtDEleveNumero(
    uint32_t ANumeroMetaMatiere, uint32_t ANumeroEleve) {
  Chaine texte;
  for (const uint32_t matiere :
       GetTableauMatiereDesRelationsMetaMatiereEleveDeMetaMatiereEtDEleveNumero(ANumeroMetaMatiere, ANumeroEleve, true))
    UtilitaireFormatage::AjouterAvecSeparateur(texte, TMatiere::StrLibelle(matiere), u", ");
  return texte;
}

uint32_t TRelationProfMetaMatiere::GetNumeroRelation(uint32_t A_IBase, uint32_t ANumeroMetaMatiere,
                                                     uint32_t ANumeroNiveau, uint32_t ANumeroProfesseur) {
  TBaseXiTrv* base = BaseDeNumero(A_IBase);
  if (base == nullptr || base->XiRelationProfMetaMatiere() == nullptr) return 0;
  TXiRelationProfMetaMatiere* relations = base->XiRelationProfMetaMatiere();
  TGardeCurseur garde(relations);
  TypeRelationProfMetaMatiere cle{};
  cle.NumeroMetaMatiere = ANumeroMetaMatiere;
  cle.NumeroNiveau = ANumeroNiveau;
  cle.NumeroProfesseur = ANumeroProfesseur;
  uint32_t dernier = 0;
  OutilsCurseur::ParcourirIndexDepuisCle<TypeRelationProfMetaMatiere>(
      relations->GestionCourant(), relations->FIndexMetaMatiereNiveauProfesseur, cle,
      [&](const TypeRelationProfMetaMatiere& R) {
        return R.NumeroMetaMatiere == ANumeroMetaMatiere && R.NumeroNiveau == ANumeroNiveau &&
               R.NumeroProfesseur == ANumeroProfesseur;
      },
      [&](const TypeRelationProfMetaMatiere&) {
        dernier = NumeroCourant(relations);
        return false;
      });
  return dernier;
}

uint32_t TRelationProfMetaMatiere::GetNumeroRelation(uint32_t ANumeroMetaMatiere, uint32_t ANumeroNiveau,
                                                     uint32_t ANumeroProfesseur) {
  return GetNumeroRelation(static_cast<uint32_t>(Stockage::BaseCourante), ANumeroMetaMatiere, ANumeroNiveau,
                           ANumeroProfesseur);
}

namespace {

bool AccederRelationDuDevoir(TBaseXiTrv* ABase, uint32_t ANumeroDevoir, bool ACreerSiAbsente) {
  if (ABase == nullptr || ANumeroDevoir == 0 || ABase->RequetesServiceNotation() == nullptr) return false;
  uint32_t service = 0;
  const uint32_t relation = ABase->RequetesServiceNotation()->RelationProfMetaMatiereDeDevoir(ANumeroDevoir, service);
  if (relation != 0 && ABase->XiRelationProfMetaMatiere()->GestionCourant()->Acceder(relation)) return true;
  if (!ACreerSiAbsente || !ABase->XiService()->ArticleExiste(service)) return false;
  return ServiceTrv_RelationProfMetaMatiere::CreerRelation(ABase->XiService()->NumeroProfesseurDeService(service),
                                                           ABase->XiService()->NumeroMetaMatiereDeService(service),
                                                           ABase->RequetesServiceNotation()->NiveauDuService(service));
}

}  // namespace

bool TRelationProfMetaMatiere::AccederRelationDuDevoirCourant(bool ACreerSiAbsente) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  return base != nullptr && AccederRelationDuDevoir(base, NumeroCourant(base->XiDevoir()), ACreerSiAbsente);
}

uint32_t TRelationProfMetaMatiere::NumeroRelationDuDevoir(uint32_t ANumeroDevoir) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr) return 0;
  TGardeCurseur garde(base->XiRelationProfMetaMatiere());
  return AccederRelationDuDevoir(base, ANumeroDevoir, true) ? NumeroCourant(base->XiRelationProfMetaMatiere()) : 0;
}

namespace {

// The relation's four totals set to 0 through the service; True when done.
bool RemettreAZero(TBaseXiTrv* ABase, uint32_t ANumero) {
  TypeRelationProfMetaMatiere relation;
  if (!ABase->XiRelationProfMetaMatiere()->TryLireArticle(ANumero, relation)) return false;
  relation.Moyennes = 0;
  relation.EcartsSup = 0;
  relation.EcartsInf = 0;
  relation.Coefficients = 0;
  return ServiceTrv_RelationProfMetaMatiere::ModifierRelation(ANumero, relation);
}

}  // namespace

void TRelationProfMetaMatiere::RecalculerRelationsDeMatiere(uint32_t ANumeroMatiere,
                                                            uint32_t ANumeroMetaMatiereAncienne,
                                                            uint32_t ANumeroMetaMatiereNouvelle) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->RequetesServiceNotation() == nullptr || base->XiRelationProfMetaMatiere() == nullptr)
    return;
  TXiRelationProfMetaMatiere* relations = base->XiRelationProfMetaMatiere();
  TGardeCurseur gardeRelations(relations);
  TypeListeCardinal aRecalculer;
  const auto noter = [&](uint32_t ARelation) {
    if (ARelation != 0 && !aRecalculer.Contient(ARelation)) aRecalculer.Ajouter(ARelation);
  };
  const TypeListeCardinal services = base->XiService()->NumerosServicesDeGenreEtMatiere(ANumeroMatiere, GS_Matiere);
  for (int32_t i = 0; i < services.Count(); ++i) {
    const uint32_t service = services.Element(i);
    const uint32_t niveau = base->RequetesServiceNotation()->NiveauDuService(service);
    if (niveau == 0) continue;
    const uint32_t professeur = base->XiService()->NumeroProfesseurDeService(service);
    const uint32_t ancienne = GetNumeroRelation(ANumeroMetaMatiereAncienne, niveau, professeur);
    if (ancienne != 0) {
      RemettreAZero(base, ancienne);
      noter(ancienne);
    }
    const uint32_t nouvelle = GetNumeroRelation(ANumeroMetaMatiereNouvelle, niveau, professeur);
    if (nouvelle != 0) {
      RemettreAZero(base, nouvelle);
      noter(nouvelle);
    } else if (ServiceTrv_RelationProfMetaMatiere::CreerRelation(professeur, ANumeroMetaMatiereNouvelle, niveau)) {
      noter(NumeroCourant(relations));
    }
  }
  TGardeCurseur gardeServices(base->XiService());
  TGardeCurseur gardeDevoirs(base->XiDevoir());
  for (int32_t i = 0; i < aRecalculer.Count(); ++i) {
    const uint32_t numero = aRecalculer.Element(i);
    if (!relations->GestionCourant()->Acceder(numero)) continue;
    bool auMoinsUnService = false;
    TService::ParcourirServicesDeRelationProfMetaMatiere([&] {
      auMoinsUnService = true;
      ServiceTrv_SousMatiere::ParcourirDevoirsDuService(
          [&] {
            TypeDevoir devoir;
            TypeRelationProfMetaMatiere relation;
            if (!LireCourant(base->XiDevoir(), devoir) || !relations->TryLireArticle(numero, relation)) return false;
            // A test whose average is a special code (never computed, no
            // mark) has no figure to add: its code would enter the totals
            // as a number near 255.
            if (!Type_Note::EstNoteNumerique(devoir.Moyenne)) return false;
            relation.Moyennes = Type_Note::AjouterNotes(relation.Moyennes, static_cast<TypeLongNote>(devoir.Moyenne));
            relation.EcartsSup = Type_Note::AjouterNotes(relation.EcartsSup, static_cast<TypeLongNote>(devoir.EcartSup));
            relation.EcartsInf = Type_Note::AjouterNotes(relation.EcartsInf, static_cast<TypeLongNote>(devoir.EcartInf));
            relation.Coefficients = Type_Note::AjouterNotes(relation.Coefficients, static_cast<TypeLongNote>(devoir.Coefficient));
            ServiceTrv_RelationProfMetaMatiere::ModifierRelation(numero, relation);
            return false;
          },
          false, TypeEnsembleCardinal(), false, false, false, false);
      return false;
    });
    if (!auMoinsUnService) ServiceTrv_RelationProfMetaMatiere::SupprimerRelation(numero);
  }
}
