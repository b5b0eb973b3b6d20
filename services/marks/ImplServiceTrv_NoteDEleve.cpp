#include "services/marks/ImplServiceTrv_NoteDEleve.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Devoir.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/marks/TableTrv_NoteDEleve.h"

MK_DEFINIR_CADRE_SERVICE(TServiceNoteDEleve, IServiceNoteDEleve, DescriptionServiceNoteDEleve, cMasqueClientsTrvEtVlm)

TXiNoteDEleve& TServiceNoteDEleve::Xi() const { return *BaseTrv().XiNoteDEleve(); }

void TServiceNoteDEleve::RecalculerDevoir(uint32_t ANumeroDevoir) const {
  ServiceListeBase<IServiceDevoir>()->CalculerMoyenneEtEcartType(ANumeroDevoir);
}

void TServiceNoteDEleve::Creer(uint16_t ANote, uint32_t ANumeroEleve, uint32_t ANumeroDevoir, bool AMAJDevoir,
                               uint32_t& ANumeroCree) {
  BaseTrv().XiEleve()->VerifierArticleExiste(ANumeroEleve, false);
  BaseTrv().XiDevoir()->VerifierArticleExiste(ANumeroDevoir, false);
  uint32_t cree = 0;
  DansTransaction([&] {
    cree = CreationInitialisee(Xi(), [&](TypeNoteDEleve& ANoteDEleve) {
      ANoteDEleve.Note = ANote;
      ANoteDEleve.NumeroEleve = ANumeroEleve;
      ANoteDEleve.NumeroDevoir = ANumeroDevoir;
    });
    if (AMAJDevoir) RecalculerDevoir(ANumeroDevoir);
  });
  ANumeroCree = cree;
}

void TServiceNoteDEleve::ModifierValeur(uint32_t ANumeroNoteDEleve, uint16_t ANote, bool AMAJDevoir) {
  DansTransaction([&] {
    uint32_t devoir = 0;
    ModificationSansControle(Xi(), ANumeroNoteDEleve, [&](TypeNoteDEleve& ANoteDEleve) {
      ANoteDEleve.Note = ANote;
      devoir = ANoteDEleve.NumeroDevoir;
    });
    if (AMAJDevoir) RecalculerDevoir(devoir);
  });
}

void TServiceNoteDEleve::Supprimer(uint32_t ANumeroNoteDEleve, bool AAvecMAJDevoir) {
  TXiNoteDEleve& notes = Xi();
  notes.VerifierArticleExiste(ANumeroNoteDEleve, false);
  DansTransaction([&] {
    TypeNoteDEleve note;
    notes.LireArticle(ANumeroNoteDEleve, note);
    Suppression(notes, ANumeroNoteDEleve, Controle::Aucun);
    if (AAvecMAJDevoir) RecalculerDevoir(note.NumeroDevoir);
  });
}
