#include "services/lesson-book/ImplServiceTrv_ModeleTravailAFaire.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/lesson-book/TableTrv_ModeleTravailAFaire.h"

MK_DEFINIR_CADRE_SERVICE(TServiceModeleTravailAFaire, IServiceModeleTravailAFaire,
                         DescriptionServiceModeleTravailAFaire, cMasqueClientsTrvEtVlm)

TXiModeleTravailAFaire& TServiceModeleTravailAFaire::Xi() const { return *BaseTrv().XiModeleTravailAFaire(); }

void TServiceModeleTravailAFaire::CreerSurModele(TypeModeleTravailAFaire& AModeleTravailAFaire, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AModeleTravailAFaire);
}

void TServiceModeleTravailAFaire::Creer(uint32_t ANumeroProfesseur, const Chaine& ALibelle,
                                        TypeGenreTravailAFaire AGenreTAF, uint32_t& ANumeroCree) {
  BaseTrv().XiProfesseur()->VerifierArticleExiste(ANumeroProfesseur, true);
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeModeleTravailAFaire& AModele) {
    AModele.NumeroProfesseur = ANumeroProfesseur;
    AModele.Libelle = ALibelle;
    AModele.GenreTAF = AGenreTAF;
  });
}

void TServiceModeleTravailAFaire::Supprimer(uint32_t ANumeroModeleTravailAFaire) {
  Suppression(Xi(), ANumeroModeleTravailAFaire, Controle::Supprimable);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_ModeleTravailAFaire_Operations.inc"
