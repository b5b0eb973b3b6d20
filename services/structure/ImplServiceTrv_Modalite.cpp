#include "services/structure/ImplServiceTrv_Modalite.h"

#include <vector>

#include "base/BaseXiTrv.h"
#include "platform/Chaines.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Cours.h"
#include "services/interfaces/ServiceTrv_ModaliteGEP.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/administrative-import/TableTrv_ModaliteGEP.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/structure/TableTrv_Modalite.h"

MK_DEFINIR_CADRE_SERVICE(TServiceModalite, IServiceModalite, DescriptionServiceModalite, cMasqueClientsTrvEtVlm)

TXiModalite& TServiceModalite::Xi() const { return *BaseTrv().XiModalite(); }

void TServiceModalite::CreerSurModele(TypeModalite& AModalite, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AModalite);
}

void TServiceModalite::Creer(uint32_t ANumeroModaliteGEP, TypeOrigineCreationModalite AOrigineCreation,
                             const Chaine& ACode, const Chaine& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeModalite& AModalite) {
    AModalite.NumeroModaliteGEP = ANumeroModaliteGEP;
    AModalite.OrigineCreation = AOrigineCreation;
    AModalite.Code = ACode;
    AModalite.Libelle = ALibelle;
  });
}

void TServiceModalite::ModifierModaliteGEP(uint32_t ANumeroModalite, uint32_t ANumeroModaliteGEP) {
  Verifier(&Xi(), ANumeroModalite, Controle::Existence);
  TXi::VerifierArticleExiste(BaseTrv().XiModaliteGEP(), ANumeroModaliteGEP, true);
  ModificationChampSansControle(Xi(), ANumeroModalite, &TypeModalite::NumeroModaliteGEP, ANumeroModaliteGEP);
}

void TServiceModalite::TraiterCorrespondances() {
  DansTransaction([&] {
    TXiModalite& modalites = Xi();
    TXiModaliteGEP& modalitesGEP = *BaseTrv().XiModaliteGEP();
    const IPtr<IServiceModaliteGEP> serviceGEP = Service<IServiceModaliteGEP>();
    std::vector<uint32_t> traitees;
    std::vector<uint32_t> nonAppariees;

    TDynArray<uint32_t> numeros;
    modalites.GetNumerosArticles(numeros);
    const uint32_t vide = modalites.NumeroModaliteVide();
    for (const uint32_t m : numeros) {
      if (m == vide) continue;
      TypeModalite modalite;
      modalites.LireArticle(m, modalite);
      if (modalite.NumeroModaliteGEP != 0 && modalitesGEP.ArticleExiste(modalite.NumeroModaliteGEP)) {
        TypeModaliteGEP actuelle;
        modalitesGEP.LireArticle(modalite.NumeroModaliteGEP, actuelle);
        if (AnsiSameText(actuelle.Code, modalite.Code)) continue;
      }
      uint32_t gep = modalitesGEP.GetNumeroModaliteGEP(modalite.Code);
      if (gep == 0) gep = modalitesGEP.GetNumeroModaliteGEP(u"CG");
      if (gep != 0) {
        ModifierModaliteGEP(m, gep);
        traitees.push_back(gep);
      } else {
        nonAppariees.push_back(m);
      }
    }
    serviceGEP->ModifierTraiteTableau(traitees, true, OOT_ContinuerSiErreur);
    ModifierModaliteGEPTableau(nonAppariees, 0, OOT_ContinuerSiErreur);

    traitees.clear();
    TDynArray<uint32_t> numerosGEP;
    modalitesGEP.GetNumerosArticles(numerosGEP);
    for (const uint32_t g : numerosGEP) {
      TypeModaliteGEP modaliteGEP;
      modalitesGEP.LireArticle(g, modaliteGEP);
      if (modaliteGEP.Traite) continue;
      const uint32_t m = modalites.NumeroModaliteDeCode(modaliteGEP.Code);
      if (m != 0) {
        TypeModalite modalite;
        modalites.LireArticle(m, modalite);
        if (modalite.NumeroModaliteGEP == 0) {
          ModifierModaliteGEP(m, g);
          traitees.push_back(g);
        }
      } else {
        uint32_t creee = 0;
        Creer(g, OCMod_Utilisateur, modaliteGEP.Code, Chaine(), creee);
        traitees.push_back(g);
      }
    }
    serviceGEP->ModifierTraiteTableau(traitees, true, OOT_ContinuerSiErreur);
  });
}

void TServiceModalite::Supprimer(uint32_t ANumeroModalite) {
  SuppressionEnCascade(Xi(), ANumeroModalite, Controle::Supprimable, [&] {
    TBaseXiTrv& base = BaseTrv();
    // The refusals name the courses that could not move: the deletion then
    // stops at the table, which still sees them refer to the modality.
    Service<IServiceCours>()->ModifierModalite(base.XiCours()->NumerosCoursDeModalite(ANumeroModalite),
                                               Xi().NumeroModaliteCG(), base.ParametresAnnee()->GetDomaineAnnee());
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_Modalite_Operations.inc"
