#include "services/forecast/ImplServiceTrv_CommentaireOrientation.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/forecast/TableTrv_CommentaireOrientation.h"

MK_DEFINIR_CADRE_SERVICE(TServiceCommentaireOrientation, IServiceCommentaireOrientation,
                         DescriptionServiceCommentaireOrientation, cMasqueClientsTrvEtVlm)

TXiCommentaireOrientation& TServiceCommentaireOrientation::Xi() const { return *BaseTrv().XiCommentaireOrientation(); }

void TServiceCommentaireOrientation::Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree =
      CreationInitialisee(Xi(), [&](TypeCommentaireOrientation& ACommentaire) { ACommentaire.Libelle = ALibelle; });
}

void TServiceCommentaireOrientation::ModifierSurModele(uint32_t ANumeroCommentaireOrientation,
                                                       TypeCommentaireOrientation& ACommentaireOrientation) {
  TypeCommentaireOrientation copie = ACommentaireOrientation;
  RemplacementSurModele(Xi(), ANumeroCommentaireOrientation, copie);
}

void TServiceCommentaireOrientation::Supprimer(uint32_t ANumeroCommentaireOrientation) {
  Suppression(Xi(), ANumeroCommentaireOrientation, Controle::Supprimable);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_CommentaireOrientation_Operations.inc"
