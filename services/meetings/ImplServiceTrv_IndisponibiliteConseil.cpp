#include "services/meetings/ImplServiceTrv_IndisponibiliteConseil.h"

#include <vector>

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/meetings/PlagesIndisponibilite.h"
#include "tables/meetings/TableTrv_ConseilDeClasse.h"
#include "tables/meetings/TableTrv_IndisponibiliteConseil.h"

MK_DEFINIR_CADRE_SERVICE(TServiceIndisponibiliteConseil, IServiceIndisponibiliteConseil,
                         DescriptionServiceIndisponibiliteConseil, cMasqueClientsTrvEtVlm)

TXiIndisponibiliteConseil& TServiceIndisponibiliteConseil::Xi() const { return *BaseTrv().XiIndisponibiliteConseil(); }

namespace {

// The council's rows, through the service's own deletion and creation.
PlagesIndisponibilite::TProprietaire Conseil(TServiceIndisponibiliteConseil& AService,
                                             TXiIndisponibiliteConseil& ATable, uint32_t ANumeroConseil) {
  return {[&ATable, ANumeroConseil] {
            TCardinalDynArray numeros;
            ATable.NumerosIndisponibilitesDeConseil(ANumeroConseil, numeros);
            std::vector<PlagesIndisponibilite::TPlage> plages;
            for (const uint32_t numero : numeros) {
              TypeIndisponibiliteConseil ligne;
              ATable.LireArticle(numero, ligne);
              plages.push_back({numero, ligne.PlaceDebut, ligne.PlaceFin});
            }
            return plages;
          },
          [&AService](uint32_t ANumero) { AService.Supprimer(ANumero); },
          [&AService, ANumeroConseil](uint32_t ADebut, uint32_t AFin) {
            uint32_t cree = 0;
            AService.Creer(ANumeroConseil, ADebut, AFin, cree);
          }};
}

}  // namespace

void TServiceIndisponibiliteConseil::CreerSurModele(TypeIndisponibiliteConseil& AIndisponibiliteConseil,
                                                    uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AIndisponibiliteConseil);
}

void TServiceIndisponibiliteConseil::Creer(uint32_t ANumeroConseil, uint32_t APlaceDebut, uint32_t APlaceFin,
                                           uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeIndisponibiliteConseil& ALigne) {
    ALigne.NumeroConseil = ANumeroConseil;
    ALigne.PlaceDebut = APlaceDebut;
    ALigne.PlaceFin = APlaceFin;
  });
}

void TServiceIndisponibiliteConseil::ModifierPlaces(uint32_t ANumeroIndisponibiliteConseil, uint32_t APlaceDebut,
                                                    uint32_t APlaceFin) {
  ModificationSansControle(Xi(), ANumeroIndisponibiliteConseil, [&](TypeIndisponibiliteConseil& ALigne) {
    ALigne.PlaceDebut = APlaceDebut;
    ALigne.PlaceFin = APlaceFin;
  });
}

IPtr<IResultat> TServiceIndisponibiliteConseil::ModifierPlacesTableau(
    TOpenArray<uint32_t> ATableauIndisponibilitesConseil, uint32_t APlaceDebut, uint32_t APlaceFin,
    TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::SansSucces, Xi(), ATableauIndisponibilitesConseil,
                          AOption, [&](uint32_t ANumero) { ModifierPlaces(ANumero, APlaceDebut, APlaceFin); });
}

void TServiceIndisponibiliteConseil::EnleverAuConseil(uint32_t ANumeroConseilDeClasse, uint32_t AEffaceDebut,
                                                      uint32_t AEffaceFin) {
  BaseTrv().XiConseilDeClasse()->VerifierArticleExiste(ANumeroConseilDeClasse, false);
  PlagesIndisponibilite::VerifierPlage(AEffaceDebut, AEffaceFin);
  PlagesIndisponibilite::Enlever(Conseil(*this, Xi(), ANumeroConseilDeClasse), AEffaceDebut, AEffaceFin);
}

void TServiceIndisponibiliteConseil::AjouterAuConseil(uint32_t ANumeroConseilDeClasse, uint32_t AAjoutDebut,
                                                      uint32_t AAjoutFin) {
  DansTransaction([&] {
    BaseTrv().XiConseilDeClasse()->VerifierArticleExiste(ANumeroConseilDeClasse, false);
    PlagesIndisponibilite::VerifierPlage(AAjoutDebut, AAjoutFin);
    PlagesIndisponibilite::Ajouter(Conseil(*this, Xi(), ANumeroConseilDeClasse), AAjoutDebut, AAjoutFin);
  });
}

void TServiceIndisponibiliteConseil::Supprimer(uint32_t ANumeroIndisponibiliteConseil) {
  Suppression(Xi(), ANumeroIndisponibiliteConseil, Controle::Existence);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_IndisponibiliteConseil_Operations.inc"
