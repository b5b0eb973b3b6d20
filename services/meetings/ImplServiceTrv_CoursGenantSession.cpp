#include "services/meetings/ImplServiceTrv_CoursGenantSession.h"

#include "base/BaseXiTrv.h"
#include "queries/Requetes_Conseils.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/meetings/TableTrv_CoursGenantSession.h"
#include "tables/meetings/TableTrv_SessionConseil.h"

MK_DEFINIR_CADRE_SERVICE(TServiceCoursGenantSession, IServiceCoursGenantSession, DescriptionServiceCoursGenantSession,
                         cMasqueClientsTrvEtVlm)

TXiCoursGenantSession& TServiceCoursGenantSession::Xi() const { return *BaseTrv().XiCoursGenantSession(); }

void TServiceCoursGenantSession::Creer(uint32_t ANumeroSession, uint32_t ANumeroCours,
                                       TypePrioriteCoursGenant APriorite, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeCoursGenantSession& ALigne) {
    ALigne.NumeroSession = ANumeroSession;
    ALigne.NumeroCours = ANumeroCours;
    ALigne.Priorite = APriorite;
  });
}

bool TServiceCoursGenantSession::ChangerPrioriteDeSession(uint32_t ANumeroCours, uint32_t ANumeroSession,
                                                          TypePrioriteCoursGenant APriorite) {
  TBaseXiTrv& base = BaseTrv();
  TXi::VerifierArticleExiste(base.XiCours(), ANumeroCours, false);
  TXi::VerifierArticleExiste(base.XiSessionConseil(), ANumeroSession, false);
  const uint32_t numero = Xi().NumeroCoursGenant(ANumeroSession, ANumeroCours);
  if (numero == 0) return false;
  // A course cannot be made compulsory for a session in which one of its
  // teachers or rooms is called to a council while it takes place.
  if (APriorite == pcgObligatoire && base.RequetesConseils()->CoursGeneParSession(ANumeroCours, ANumeroSession))
    return false;
  ModifierPriorite(numero, APriorite);
  return true;
}

IPtr<IResultat> TServiceCoursGenantSession::ChangerPrioriteDuTableauDeSession(TOpenArray<uint32_t> ATableauCours,
                                                                              uint32_t ANumeroSession,
                                                                              TypePrioriteCoursGenant APriorite,
                                                                              TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::SansSucces, *BaseTrv().XiCours(), ATableauCours,
                          AOption,
                          [&](uint32_t ANumero) { ChangerPrioriteDeSession(ANumero, ANumeroSession, APriorite); });
}

void TServiceCoursGenantSession::CreerPourSession(uint32_t ANumeroSession) {
  TXi::VerifierArticleExiste(BaseTrv().XiSessionConseil(), ANumeroSession, false);
  DansTransaction([&] {
    const TypeListeCardinal cours = Xi().NumerosCoursPouvantGener();
    for (int32_t i = 0; i < cours.Count(); ++i) {
      const uint32_t numeroCours = cours.Element(i);
      if (Xi().NumeroCoursGenant(ANumeroSession, numeroCours) != 0) continue;
      uint32_t cree = 0;
      Creer(ANumeroSession, numeroCours, pcgObligatoire, cree);
    }
  });
}

void TServiceCoursGenantSession::Supprimer(uint32_t ANumeroCoursGenantSession) {
  Suppression(Xi(), ANumeroCoursGenantSession, Controle::Existence);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_CoursGenantSession_Operations.inc"
