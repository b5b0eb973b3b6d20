#include "services/lesson-book/ImplServiceTrv_ModeleTravailAFaire.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/reference/TableTrv_Professeur.h"
#include "tables/teaching/TableTrv_ModeleTravailAFaire.h"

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

void TServiceModeleTravailAFaire::ModifierLibelle(uint32_t ANumeroModeleTravailAFaire, const Chaine& ALibelle) {
  ModificationChamp(Xi(), ANumeroModeleTravailAFaire, &TypeModeleTravailAFaire::Libelle, ALibelle);
}

void TServiceModeleTravailAFaire::Supprimer(uint32_t ANumeroModeleTravailAFaire) {
  Suppression(Xi(), ANumeroModeleTravailAFaire, Controle::Supprimable);
}

IPtr<IResultat> TServiceModeleTravailAFaire::SupprimerTableau(TOpenArray<uint32_t> ATableauModelesTravailAFaire,
                                                              TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauModelesTravailAFaire, AOption,
                          [&](uint32_t ANumero) { Supprimer(ANumero); });
}
