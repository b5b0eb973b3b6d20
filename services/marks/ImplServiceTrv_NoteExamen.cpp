#include "services/marks/ImplServiceTrv_NoteExamen.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/marks/TableTrv_NoteExamen.h"

MK_DEFINIR_CADRE_SERVICE(TServiceNoteExamen, IServiceNoteExamen, DescriptionServiceNoteExamen, cMasqueClientsTrvEtVlm)

TXiNoteExamen& TServiceNoteExamen::Xi() const { return *BaseTrv().XiNoteExamen(); }

void TServiceNoteExamen::Creer(uint32_t ANumeroEleve, uint32_t ANumeroMetaMatiere, uint32_t ANumeroPeriodeNotation,
                               uint16_t ANote, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeNoteExamen& ANoteExamen) {
    ANoteExamen.NumeroEleve = ANumeroEleve;
    ANoteExamen.NumeroMetaMatiere = ANumeroMetaMatiere;
    ANoteExamen.NumeroPeriodeNotation = ANumeroPeriodeNotation;
    ANoteExamen.Note = ANote;
  });
}

void TServiceNoteExamen::CreerSurModele(TypeNoteExamen& ANoteExamen, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ANoteExamen);
}

void TServiceNoteExamen::ModifierValeurSurModele(uint32_t ANumeroNoteExamen, TypeNoteExamen& ANoteExamen) {
  RemplacementSurModele(Xi(), ANumeroNoteExamen, ANoteExamen);
}

void TServiceNoteExamen::Supprimer(uint32_t ANumeroNoteExamen) {
  Suppression(Xi(), ANumeroNoteExamen, Controle::Supprimable);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_NoteExamen_Operations.inc"
