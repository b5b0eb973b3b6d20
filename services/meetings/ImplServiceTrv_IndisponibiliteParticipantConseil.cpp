#include "services/meetings/ImplServiceTrv_IndisponibiliteParticipantConseil.h"

#include <algorithm>
#include <vector>

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/meetings/PlagesIndisponibilite.h"
#include "tables/meetings/TableTrv_IndisponibiliteParticipantConseil.h"
#include "tables/meetings/TableTrv_SessionConseil.h"

MK_DEFINIR_CADRE_SERVICE(TServiceIndisponibiliteParticipantConseil, IServiceIndisponibiliteParticipantConseil,
                         DescriptionServiceIndisponibiliteParticipantConseil, cMasqueClientsTrvEtVlm)

TXiIndisponibiliteParticipantConseil& TServiceIndisponibiliteParticipantConseil::Xi() const {
  return *BaseTrv().XiIndisponibiliteParticipantConseil();
}

namespace {

// The participant's rows in the session, through the service's own
// deletion and creation.
PlagesIndisponibilite::TProprietaire Participant(TServiceIndisponibiliteParticipantConseil& AService,
                                                 TXiIndisponibiliteParticipantConseil& ATable, uint32_t ANumeroSession,
                                                 TypeParticipantConseil AGenre, uint32_t ANumeroParticipant) {
  return {
      [&ATable, ANumeroSession, AGenre, ANumeroParticipant] {
        std::vector<PlagesIndisponibilite::TPlage> plages;
        // Session 0 would list every session's rows: the owner has none.
        if (ANumeroSession == 0) return plages;
        for (const uint32_t numero :
             ATable.NumerosIndisponibilitesDeParticipant(ANumeroParticipant, AGenre, ANumeroSession).VersTableau()) {
          TypeIndisponibiliteParticipantConseil ligne;
          ATable.LireArticle(numero, ligne);
          plages.push_back({numero, ligne.PlaceDebut, ligne.PlaceFin});
        }
        std::stable_sort(plages.begin(), plages.end(), [](const auto& A, const auto& B) { return A.Fin < B.Fin; });
        return plages;
      },
      [&AService](uint32_t ANumero) { AService.Supprimer(ANumero); },
      [&AService, ANumeroSession, AGenre, ANumeroParticipant](uint32_t ADebut, uint32_t AFin) {
        uint32_t cree = 0;
        AService.Creer(ANumeroSession, ADebut, AFin, AGenre, ANumeroParticipant, cree);
      }};
}

}  // namespace

void TServiceIndisponibiliteParticipantConseil::Creer(uint32_t ANumeroSession, uint32_t APlaceDebut, uint32_t APlaceFin,
                                                      TypeParticipantConseil AGenreParticipant,
                                                      uint32_t ANumeroParticipant, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeIndisponibiliteParticipantConseil& ALigne) {
    ALigne.NumeroSession = ANumeroSession;
    ALigne.PlaceDebut = APlaceDebut;
    ALigne.PlaceFin = APlaceFin;
    ALigne.GenreParticipant = AGenreParticipant;
    ALigne.NumeroParticipant = ANumeroParticipant;
  });
}

void TServiceIndisponibiliteParticipantConseil::ModifierPlaces(uint32_t ANumeroIndisponibiliteParticipantConseil,
                                                               uint32_t APlaceDebut, uint32_t APlaceFin) {
  ModificationSansControle(Xi(), ANumeroIndisponibiliteParticipantConseil,
                           [&](TypeIndisponibiliteParticipantConseil& ALigne) {
                             ALigne.PlaceDebut = APlaceDebut;
                             ALigne.PlaceFin = APlaceFin;
                           });
}

void TServiceIndisponibiliteParticipantConseil::DecalerSurModification(
    uint32_t ANumeroIndisponibiliteParticipantConseil, int32_t AOffSetDateDebut, int32_t ADureeParJourSession) {
  if (AOffSetDateDebut == 0) return;
  TypeIndisponibiliteParticipantConseil ligne;
  Xi().LireArticle(ANumeroIndisponibiliteParticipantConseil, ligne);
  const int64_t decalage = int64_t{AOffSetDateDebut} * ADureeParJourSession;
  ModifierPlaces(ANumeroIndisponibiliteParticipantConseil, static_cast<uint32_t>(ligne.PlaceDebut - decalage),
                 static_cast<uint32_t>(ligne.PlaceFin - decalage));
}

IPtr<IResultat> TServiceIndisponibiliteParticipantConseil::DecalerTableauSurModification(
    TOpenArray<uint32_t> ATableauIndisposParticipant, int32_t AOffSetDateDebut, int32_t ADureeParJourSession,
    TypeOptionOperationTableau AOption) {
  return OperationTableau(
      GenreTableau::Modification, Comptage::SansSucces, Xi(), ATableauIndisposParticipant, AOption,
      [&](uint32_t ANumero) { DecalerSurModification(ANumero, AOffSetDateDebut, ADureeParJourSession); });
}

void TServiceIndisponibiliteParticipantConseil::EnleverAuParticipantConseil(uint32_t ANumeroSession,
                                                                            TypeParticipantConseil AGenreParticipant,
                                                                            uint32_t ANumeroParticipant,
                                                                            uint32_t AEffaceDebut,
                                                                            uint32_t AEffaceFin) {
  BaseTrv().XiSessionConseil()->VerifierArticleExiste(ANumeroSession, true);
  PlagesIndisponibilite::VerifierPlage(AEffaceDebut, AEffaceFin);
  PlagesIndisponibilite::Enlever(Participant(*this, Xi(), ANumeroSession, AGenreParticipant, ANumeroParticipant),
                                 AEffaceDebut, AEffaceFin);
}

void TServiceIndisponibiliteParticipantConseil::AjouterAuParticipantConseil(uint32_t ANumeroSession,
                                                                            TypeParticipantConseil AGenreParticipant,
                                                                            uint32_t ANumeroParticipant,
                                                                            uint32_t AAjoutDebut, uint32_t AAjoutFin) {
  BaseTrv().XiSessionConseil()->VerifierArticleExiste(ANumeroSession, true);
  PlagesIndisponibilite::VerifierPlage(AAjoutDebut, AAjoutFin);
  PlagesIndisponibilite::Ajouter(Participant(*this, Xi(), ANumeroSession, AGenreParticipant, ANumeroParticipant),
                                 AAjoutDebut, AAjoutFin);
}

void TServiceIndisponibiliteParticipantConseil::Supprimer(uint32_t ANumeroIndisponibiliteParticipantConseil) {
  DansTransaction([&] { Suppression(Xi(), ANumeroIndisponibiliteParticipantConseil, Controle::Existence); });
}

IPtr<IResultat> TServiceIndisponibiliteParticipantConseil::SupprimerTableau(
    TOpenArray<uint32_t> ATableauIndisponibilitesParticipantConseil, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::SansSucces, Xi(),
                          ATableauIndisponibilitesParticipantConseil, AOption,
                          [&](uint32_t ANumero) { Supprimer(ANumero); });
}
