#include "services/forecast/ImplServiceTrv_ServicePrevisionnel.h"

#include "base/BaseXiTrv.h"
#include "datacore/ResultatsBase.h"
#include "foundation/ExceptionResultat.h"
#include "queries/Requetes_Previsionnels.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_CoursPrevisionnel.h"
#include "services/interfaces/ServiceTrv_RelationServicePrevisionnelMatiereMEF.h"
#include "services/interfaces/ServiceTrv_RelationServicesPrevisionnels.h"
#include "services/interfaces/ServiceTrv_StructureClassePrev.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/forecast/TableTrv_ClassePrev.h"
#include "tables/forecast/TableTrv_RelationClassePrevMEF.h"
#include "tables/forecast/TableTrv_RelationMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationRelationsMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationServicesPrevisionnels.h"
#include "tables/forecast/TableTrv_ServicePrevisionnel.h"
#include "tables/structure/TableTrv_MEF.h"

namespace {

const TypeGenresDureePrev cGenresServicePrevisionnel{gdpClasse, gdpDedoublee, gdpReduite};

TypeDuree DureeTotaleDeServicePrev(const TypeServicePrevisionnel& AService) {
  TypeDuree duree;
  TXiServicePrevisionnel::DureeTotale(AService, duree);
  return duree;
}

// The establishment durations of the link equal the service's three.
bool DureesEgalesARelation(const TypeServicePrevisionnel& AService, const TypeRelationMatiereMEF& ARelation) {
  return AService.DureeClasse == ARelation.DureeClasseEtablissement &&
         AService.DureeDedoublee == ARelation.DureeDedoubleeEtablissement &&
         AService.DureeReduite == ARelation.DureeReduiteEtablissement;
}

// The values a linked subject-MEF link shares with the link a father is
// looked for: subject, whole-class and split establishment durations,
// election mode, weighting and discipline.
bool MemesValeursQueRelation(const TypeRelationMatiereMEF& A, const TypeRelationMatiereMEF& B) {
  return A.NumeroMatiere == B.NumeroMatiere && A.DureeClasseEtablissement == B.DureeClasseEtablissement &&
         A.DureeDedoubleeEtablissement == B.DureeDedoubleeEtablissement &&
         A.ModaliteDElection == B.ModaliteDElection && A.NumeroPonderation == B.NumeroPonderation &&
         A.NumeroDiscipline == B.NumeroDiscipline;
}

}  // namespace

MK_DEFINIR_CADRE_SERVICE(TServiceServicePrevisionnel, IServiceServicePrevisionnel,
                         DescriptionServiceServicePrevisionnel, cMasqueClientsTrvEtVlm)

TypeDuree& TServiceServicePrevisionnel::Duree(TypeServicePrevisionnel& AService, TypeGenreDureePrev AGenreDuree) {
  switch (AGenreDuree) {
    case gdpDedoublee:
      return AService.DureeDedoublee;
    case gdpReduite:
      return AService.DureeReduite;
    default:
      return AService.DureeClasse;
  }
}

TXiServicePrevisionnel& TServiceServicePrevisionnel::Xi() const { return *BaseTrv().XiServicePrevisionnel(); }

TypeServicePrevisionnel TServiceServicePrevisionnel::Lire(uint32_t ANumero) const {
  TypeServicePrevisionnel service;
  Xi().LireArticle(ANumero, service);
  return service;
}

TDynArray<uint32_t> TServiceServicePrevisionnel::Fils(uint32_t ANumero) const {
  TypeEnsembleCardinal fils;
  BaseTrv().XiRelationServicesPrevisionnels()->NumerosServicesFils(ANumero, false, fils);
  return fils.VersTableau();
}

bool TServiceServicePrevisionnel::AvecCours(uint32_t ANumero) const {
  const TRequetesPrevisionnels& requetes = *BaseTrv().RequetesPrevisionnels();
  if (requetes.CoursPrevisionnelDuService(ANumero) != 0) return true;
  for (const uint32_t fils : Fils(ANumero))
    if (requetes.CoursPrevisionnelDuService(fils) != 0) return true;
  return false;
}

void TServiceServicePrevisionnel::VerifierPere(const TypeServicePrevisionnel& AService) const {
  if (!AService.EstPere || AService.EstRegroupement)
    throw EResultat(IPtr<IResultat>(new TResultatBaseOperationTable()));
}

IPtr<IResultat> TServiceServicePrevisionnel::Tableau(GenreTableau AGenre, TOpenArray<uint32_t> ANumeros,
                                                     TypeOptionOperationTableau AOption,
                                                     const std::function<void(uint32_t)>& AOperation) {
  return OperationTableau(AGenre, Comptage::SansSucces, Xi(), ANumeros, AOption, AOperation);
}

// ---- Creation

void TServiceServicePrevisionnel::CreerSurModele(TypeServicePrevisionnel& AServicePrevisionnel, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AServicePrevisionnel);
}

void TServiceServicePrevisionnel::ModifierPere(uint32_t ANumeroServicePrevisionnel, bool AEstPere,
                                               uint32_t ANumeroServicePere) {
  TXi::VerifierArticleExiste(&Xi(), ANumeroServicePere, true);
  ModificationSansControle(Xi(), ANumeroServicePrevisionnel, [&](TypeServicePrevisionnel& S) {
    S.EstPere = AEstPere;
    S.NumeroServicePere = ANumeroServicePere;
  });
}

void TServiceServicePrevisionnel::ForcerDesactivationCrees(bool ADesactivationForcee) {
  FDesactivationForcee = ADesactivationForcee;
}

void TServiceServicePrevisionnel::CreerFilsEnGroupe(uint32_t ANumeroServicePere, const TypeDuree& ADuree,
                                                    uint32_t AEffectif, TypeGenreDureePrev AGenreDuree,
                                                    bool ACreationManuelle, uint32_t& ANumeroCree) {
  const TypeServicePrevisionnel pere = Lire(ANumeroServicePere);
  VerifierPere(pere);
  DansTransaction([&] {
    TypeServicePrevisionnel fils = pere;
    fils.NumeroServicePere = ANumeroServicePere;
    fils.NombreDeFils = 0;
    fils.EstPere = false;
    fils.NumeroAlignementMatiere = 0;
    fils.Effectif = AEffectif;
    fils.DureeClasse = TypeDuree();
    fils.DureeDedoublee = TypeDuree();
    fils.DureeReduite = TypeDuree();
    Duree(fils, AGenreDuree) = ADuree;
    fils.CreationManuelle = ACreationManuelle;
    const uint32_t n = Creation(Xi(), fils);
    ANumeroCree = n;
    ModifierNombreDeFils(ANumeroServicePere, Lire(ANumeroServicePere).NombreDeFils + 1);
    uint32_t lien = 0;
    Service<IServiceRelationServicesPrevisionnels>()->Creer(ANumeroServicePere, n, lien);
    const TypeServicePrevisionnel cree = Lire(n);
    if (TXiServicePrevisionnel::EstActifAvecDuree(cree)) {
      CreerAlignement(n);
    } else if (TXiServicePrevisionnel::EstAvecDuree(cree)) {
      uint32_t cours = 0;
      Service<IServiceCoursPrevisionnel>()->CreerPourService(n, 0, cours);
    }
  });
}

void TServiceServicePrevisionnel::CreerFilsDePere(uint32_t ANumeroServicePrevisionnel, bool ACreationManuelle) {
  TypeServicePrevisionnel pere = Lire(ANumeroServicePrevisionnel);
  VerifierPere(pere);
  DansTransaction([&] {
    for (const TypeGenreDureePrev genre : {gdpClasse, gdpReduite, gdpDedoublee}) {
      const TypeDuree duree = Duree(pere, genre);
      if (!(duree > 0.0)) continue;
      uint32_t fils = 0;
      CreerFilsEnGroupe(ANumeroServicePrevisionnel, duree, pere.Effectif, genre, ACreationManuelle, fils);
    }
  });
}

void TServiceServicePrevisionnel::CreerRegroupement(uint32_t ANumeroServicePrevisionnel) {
  const uint32_t n = ANumeroServicePrevisionnel;
  const TypeServicePrevisionnel lu = Lire(n);
  if (!lu.EstPere || lu.Desactive || lu.NumeroServicePere != n) return;
  DansTransaction([&] {
    if (!lu.EstRegroupement) {
      SupprimerTableau(Fils(n), OOT_AnnulerSiErreur);
      TypeServicePrevisionnel regroupement = Lire(n);
      regroupement.EstRegroupement = true;
      regroupement.Desactive = false;
      regroupement.NombreDeFils = 0;
      regroupement.NumeroServicePere = n;
      Ecriture(Xi(), n, regroupement);
      Service<IServiceStructureClassePrev>()->SupprimerDeServicePrevPourGenresDuree(n, cGenresServicePrevisionnel);
    }
    TypeServicePrevisionnel membre = lu;
    membre.EstRegroupement = false;
    membre.EstPere = true;
    membre.NombreDeFils = 0;
    membre.NumeroServicePere = n;
    const uint32_t m = Creation(Xi(), membre);
    if (TXiServicePrevisionnel::EstPereAvecDuree(Lire(m))) CreerFilsDePere(m, false);
    ModifierNombreDeFils(n, Lire(n).NombreDeFils + 1);
    uint32_t lien = 0;
    Service<IServiceRelationServicesPrevisionnels>()->Creer(n, m, lien);
    if (TXiServicePrevisionnel::EstPereAvecDuree(Lire(m)))
      Service<IServiceStructureClassePrev>()->CreerDeServicePrevPourGenresDuree(m, cGenresServicePrevisionnel);
  });
}

void TServiceServicePrevisionnel::CreerSelonRelationMatiereMEFPourClassePrev(uint32_t ANumeroRelationMatiereMEF,
                                                                             uint32_t ANumeroClassePrev,
                                                                             bool ADesactive, uint32_t& ANumeroCree) {
  TBaseXiTrv& base = BaseTrv();
  TXi::VerifierArticleExiste(base.XiClassePrev(), ANumeroClassePrev, false);
  TXi::VerifierArticleExiste(base.XiRelationMatiereMEF(), ANumeroRelationMatiereMEF, true);
  TypeRelationMatiereMEF relation{};
  if (ANumeroRelationMatiereMEF != 0) base.XiRelationMatiereMEF()->LireArticle(ANumeroRelationMatiereMEF, relation);
  DansTransaction([&] {
    TypeServicePrevisionnel service{};
    service.NumeroClassePrev = ANumeroClassePrev;
    service.NumeroMatiere = relation.NumeroMatiere;
    service.NumeroDiscipline = relation.NumeroDiscipline;
    service.ModaliteDElection = relation.ModaliteDElection;
    service.NumeroPonderation = relation.NumeroPonderation;
    service.DureeClasse = relation.DureeClasseEtablissement;
    service.DureeDedoublee =
        relation.DureeDedoubleeEtablissement > 0.0 ? relation.DureeDedoubleeEtablissement : relation.DureeDedoublee;
    service.DureeReduite = relation.DureeReduiteEtablissement;
    service.Desactive = ADesactive;
    const uint32_t n = Creation(Xi(), service);
    ANumeroCree = n;
    ModifierPere(n, true, n);
    uint32_t lien = 0;
    Service<IServiceRelationServicePrevisionnelMatiereMEF>()->Creer(n, ANumeroRelationMatiereMEF, lien);
    if (TXiServicePrevisionnel::EstPereAvecDuree(Lire(n))) CreerFilsDePere(n, false);
    ModifierEffectif(n, cEffectifACalculer);
    if (TXiServicePrevisionnel::EstPereAvecDuree(Lire(n)))
      Service<IServiceStructureClassePrev>()->CreerDeServicePrevPourGenresDuree(n, cGenresServicePrevisionnel);
  });
}

void TServiceServicePrevisionnel::CreerDeMEFPourClassePrev(uint32_t ANumeroMEF, uint32_t ANumeroClassePrev) {
  TBaseXiTrv& base = BaseTrv();
  TXi::VerifierArticleExiste(base.XiMEF(), ANumeroMEF, true);
  TXi::VerifierArticleExiste(base.XiClassePrev(), ANumeroClassePrev, true);
  DansTransaction([&] {
    const uint32_t lien = base.XiRelationClassePrevMEF()->NumeroRelation(ANumeroClassePrev, ANumeroMEF);
    if (lien == 0) return;
    for (const uint32_t relation : base.XiRelationMatiereMEF()->NumerosRelationsDeMEF(ANumeroMEF).VersTableau())
      CreerSelonRelationClassePrevMEF(lien, relation);
  });
}

bool TServiceServicePrevisionnel::DisciplineDeMEF(uint32_t ANumeroMEF, uint32_t ANumeroService,
                                                  uint32_t ANumeroMatiere, uint32_t& ADiscipline) const {
  TBaseXiTrv& base = BaseTrv();
  for (const uint32_t classe : base.XiRelationClassePrevMEF()->NumerosClassesPrevDeMEF(ANumeroMEF).VersTableau()) {
    for (const uint32_t autre : Xi().NumerosServicesDeClassePrev(classe).VersTableau()) {
      if (autre == ANumeroService) continue;
      const TypeServicePrevisionnel service = Lire(autre);
      // A service without discipline (the new father's own sons among
      // them) has none to give.
      if (service.NumeroMatiere != ANumeroMatiere || service.NumeroDiscipline == 0) continue;
      ADiscipline = service.NumeroDiscipline;
      return true;
    }
  }
  return false;
}

void TServiceServicePrevisionnel::CreerSelonRelationClassePrevMEF(uint32_t ANumeroRelationClassePrevMEF,
                                                                  uint32_t ANumeroRelationMatiereMEF) {
  TBaseXiTrv& base = BaseTrv();
  TXiRelationMatiereMEF& relations = *base.XiRelationMatiereMEF();
  TXiRelationServicePrevisionnelMatiereMEF& liens = *base.XiRelationServicePrevisionnelMatiereMEF();
  TXi::VerifierArticleExiste(base.XiRelationClassePrevMEF(), ANumeroRelationClassePrevMEF, true);
  TXi::VerifierArticleExiste(&relations, ANumeroRelationMatiereMEF, true);
  TypeRelationMatiereMEF relation{};
  if (ANumeroRelationMatiereMEF != 0) relations.LireArticle(ANumeroRelationMatiereMEF, relation);
  TypeRelationClassePrevMEF lienClasse{};
  if (ANumeroRelationClassePrevMEF != 0)
    base.XiRelationClassePrevMEF()->LireArticle(ANumeroRelationClassePrevMEF, lienClasse);
  const bool sansFille = base.XiRelationRelationsMatiereMEF()->NombreRelationsFilles(ANumeroRelationMatiereMEF) <= 0;
  if (relation.Desactivee || !sansFille) return;
  const uint32_t classe = lienClasse.NumeroClassePrev;

  DansTransaction([&] {
    // A father of the class already teaching the link as it stands.
    uint32_t n = 0;
    for (const uint32_t candidat : Xi().NumerosServicesDeClassePrev(classe).VersTableau()) {
      const TypeServicePrevisionnel service = Lire(candidat);
      if (!service.EstPere || service.NumeroMatiere != relation.NumeroMatiere ||
          service.ModaliteDElection != relation.ModaliteDElection)
        continue;
      if (!DureesEgalesARelation(service, relation) || service.NumeroPonderation != relation.NumeroPonderation ||
          service.NumeroDiscipline != relation.NumeroDiscipline)
        continue;
      bool memeMEF = false;
      bool autreMEF = false;
      for (const uint32_t liee : liens.NumerosRelationsMatiereMEFDeService(candidat).VersTableau()) {
        TypeRelationMatiereMEF autre;
        if (!relations.TryLireArticle(liee, autre) || !MemesValeursQueRelation(autre, relation)) continue;
        if (autre.NumeroMEF == relation.NumeroMEF)
          memeMEF = true;
        else
          autreMEF = true;
      }
      const bool convient =
          memeMEF || (autreMEF && !service.EstRegroupement &&
                      base.XiRelationServicesPrevisionnels()->EstPereSansFilsManuel(candidat));
      if (convient && AvecCours(candidat)) {
        n = candidat;
        break;
      }
    }

    const bool cree = n == 0;
    if (cree) {
      TypeServicePrevisionnel service;
      Xi().InitialiserArticle(service);
      service.NumeroClassePrev = classe;
      service.NumeroMatiere = relation.NumeroMatiere;
      service.NumeroDiscipline =
          base.XiDiscipline()->ArticleExiste(relation.NumeroDiscipline) ? relation.NumeroDiscipline : 0;
      service.DureeClasse = relation.DureeClasseEtablissement;
      service.DureeDedoublee = relation.DureeDedoubleeEtablissement;
      service.DureeReduite = relation.DureeReduiteEtablissement;
      service.ModaliteDElection = relation.ModaliteDElection;
      service.NumeroPonderation = relation.NumeroPonderation;
      service.Effectif = 0;
      service.Desactive = FDesactivationForcee || !(DureeTotaleDeServicePrev(service) > 0.0);
      n = Creation(Xi(), service);
      ModifierPere(n, true, n);
      if (TXiServicePrevisionnel::EstPereAvecDuree(Lire(n))) {
        CreerFilsDePere(n, false);
        Service<IServiceStructureClassePrev>()->CreerDeServicePrevPourGenresDuree(n, cGenresServicePrevisionnel);
      }
    }

    const TypeServicePrevisionnel service = Lire(n);
    bool dejaLiee = false;
    for (const uint32_t liee : liens.NumerosServicesDeRelationMatiereMEF(ANumeroRelationMatiereMEF).VersTableau()) {
      TypeServicePrevisionnel autre;
      if (Xi().TryLireArticle(liee, autre) && autre.NumeroClassePrev == classe) dejaLiee = true;
    }
    if (service.NumeroMatiere == relation.NumeroMatiere && service.ModaliteDElection == relation.ModaliteDElection &&
        service.NumeroPonderation == relation.NumeroPonderation && DureesEgalesARelation(service, relation) &&
        !dejaLiee) {
      uint32_t lien = 0;
      Service<IServiceRelationServicePrevisionnelMatiereMEF>()->Creer(n, ANumeroRelationMatiereMEF, lien);
    }
    if (cree) ModifierEffectif(n, cEffectifACalculer);

    if (Lire(n).NumeroDiscipline == 0) {
      uint32_t discipline = 0;
      bool trouvee = DisciplineDeMEF(relation.NumeroMEF, n, service.NumeroMatiere, discipline);
      if (!trouvee) {
        for (const uint32_t mef : base.XiRelationClassePrevMEF()->NumerosMEFDeClassePrev(classe).VersTableau()) {
          trouvee = DisciplineDeMEF(mef, n, service.NumeroMatiere, discipline);
          if (trouvee) break;
        }
      }
      if (trouvee) ModifierDiscipline(n, discipline);
    }
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_ServicePrevisionnel_Operations.inc"
