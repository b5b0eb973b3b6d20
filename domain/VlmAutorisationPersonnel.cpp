#include "domain/VlmAutorisationPersonnel.h"

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "tables/people/TableTrv_AutorisationPersonnel.h"
#include "tables/people/TableTrv_Personnel.h"

namespace {

TXiAutorisationPersonnel* TableProfils() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  return base != nullptr ? base->XiAutorisationPersonnel() : nullptr;
}

// The web-spaces block of the member's profile; False for an absent member
// or profile.
bool LireRubriqueNet(uint32_t ANumeroPersonnel, TypeRubriqueAutorisation& ARubrique) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiPersonnel() == nullptr || base->XiAutorisationPersonnel() == nullptr) return false;
  TypePersonnel personnel;
  if (!base->XiPersonnel()->TryLireArticle(ANumeroPersonnel, personnel)) return false;
  TypeAutorisationPersonnel profil;
  if (!base->XiAutorisationPersonnel()->TryLireArticle(personnel.NumeroAutorisation, profil)) return false;
  ARubrique = profil.Autorisations[MCP_Net];
  return true;
}

template <class TLire>
bool Autorise(uint32_t ANumeroPersonnel, TLire ALire) {
  TypeRubriqueAutorisation rubrique;
  return LireRubriqueNet(ANumeroPersonnel, rubrique) && ALire(rubrique);
}

}  // namespace

bool TAutorisationPersonnel::ArticleReference(uint32_t ANumero) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || TableProfils() == nullptr || !TableProfils()->ArticleExiste(ANumero)) return false;
  return base->XiPersonnel() != nullptr && base->XiPersonnel()->GetPersonnelsDAutorisation(ANumero).Count() > 0;
}

bool TAutorisationPersonnel::SuppressionArticleImpossible(uint32_t ANumero) {
  TXiAutorisationPersonnel* table = TableProfils();
  return (table != nullptr && !table->EstSupprimable(ANumero)) || ArticleReference(ANumero);
}

Chaine TAutorisationPersonnel::StrLibelle(uint32_t ANumero) {
  TXiAutorisationPersonnel* table = TableProfils();
  TypeAutorisationPersonnel profil;
  return table != nullptr && table->TryLireArticle(ANumero, profil) ? profil.Libelle : Chaine();
}

#define MK_TEST_AUTORISATION(NOM, CHEMIN)                                                                \
  bool TAutorisationPersonnel::NOM(uint32_t ANumeroPersonnel) {                                          \
    return Autorise(ANumeroPersonnel, [](const TypeRubriqueAutorisation& R) { return bool(R.CHEMIN); }); \
  }

MK_TEST_AUTORISATION(LaPersonneEstAutoriseeASaisirGrilleAbsence, AutAbsence.AutoriserSaisie_Absence)
MK_TEST_AUTORISATION(LaPersonneEstLimiteeEnSaisieSimplifieeDAbsence, AutAbsence.SaisieSimplifiee_FeuilleAppel)
MK_TEST_AUTORISATION(LaPersonneEstAutoriseeAModifierMotifs, AutAbsence.ModifierMotifs_Absence)
MK_TEST_AUTORISATION(LaPersonneEstAutoriseeAModifierAbsencesRepas, AutAbsence.AutoriserSaisie_AbsenceRepas)
MK_TEST_AUTORISATION(LaPersonneEstAutoriseeAModifierAbsencesInternat, AutAbsence.AutoriserSaisie_AbsenceInternat)
MK_TEST_AUTORISATION(LaPersonneEstAutoriseeAEnvoyerCourrier, AutAbsence.AutoriserEnvoi_Courrier)
MK_TEST_AUTORISATION(LaPersonneEstAutoriseeAEnvoyerSMS, AutAbsence.AutoriserEnvoi_SMS)
MK_TEST_AUTORISATION(LaPersonneEstAutoriseeASaisirFeuilleAppel, AutAbsence.AutoriserSaisie_FeuilleAppel)
MK_TEST_AUTORISATION(LaPersonneEstAutoriseeAConsulterLesAbsences, AutAbsence.ConsulterAbsence)
MK_TEST_AUTORISATION(LaPersonneEstAutoriseeASaisirLesSuivis, AutAbsence.AutoriserSaisie_Suivi)
MK_TEST_AUTORISATION(LaPersonneEstAutoriseeAConsulterLesDispenses, AutAbsence.ConsulterDispense)
MK_TEST_AUTORISATION(LaPersonneEstAutoriseeASaisirDecompteRepas, AutAbsence.AutoriserSaisieDecompteRepasAPreparer)
MK_TEST_AUTORISATION(LaPersonneEstAutoriseeASaisirAbsenceDemiPension, AutAbsence.AutoriserSaisieAbsencesDemiPension)
MK_TEST_AUTORISATION(LaPersonneEstAutoriseeAConsulterLesPunitions, AutPunition.ConsulterRetenuesEtTIG)
MK_TEST_AUTORISATION(LaPersonneEstAutoriseeAConsulterActualites, AutVieEtablissement.ConsulterActualites)
MK_TEST_AUTORISATION(LaPersonneEstAutoriseeASaisirDesActualites, AutVieEtablissement.SaisirActualites)
MK_TEST_AUTORISATION(LaPersonneEstAutoriseeAConsulterAgenda, AutVieEtablissement.ConsulterAgenda)
MK_TEST_AUTORISATION(LaPersonneEstAutoriseeAConsulterMenus, AutVieEtablissement.ConsulterMenus)

#undef MK_TEST_AUTORISATION
