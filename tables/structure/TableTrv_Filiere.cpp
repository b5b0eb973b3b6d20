#include "tables/structure/TableTrv_Filiere.h"

#include <iterator>

#include "platform/Chaines.h"
#include "tables/common/CleIndex.h"

MK_DEFINIR_CLASSE(TXiFiliere_Base, TXiClientServeur<TypeFiliere>, nullptr)
MK_DEFINIR_CLASSE(TXiFiliere, TXiFiliere_Base, nullptr)

namespace {

// The labels of the built-in streams, in origin order from 1: those of the
// national surveys, by which older stored forms name them.
constexpr const char16_t* cLibellesFilieresPredefinies[] = {
    u"6ème",
    u"5ème",
    u"4ème (y.c. technologiques)",
    u"3ème (y.c. technologiques et projet professionnel)",
    u"Autres niveaux de collège (CLIPA, CPA, UPI, CLR, alternance)",
    u"Total des SEGPA",
    u"Seconde de détermination",
    u"Autres secondes (techno spécifique, BT et spéciale)",
    u"1ère S",
    u"1ère L",
    u"1ère ES",
    u"1ère STI",
    u"1ère STL",
    u"1ère SMS",
    u"1ère STT",
    u"Autres 1ère technologiques",
    u"1ère d'adaptation",
    u"Terminale S",
    u"Terminale L",
    u"Terminale ES",
    u"Terminale STI",
    u"Terminale STL",
    u"Terminale SMS",
    u"Terminale STT",
    u"Autres terminales technologiques",
    u"1ère année de CAP (en 2 ans) production",
    u"1ère année de CAP (en 2 ans) services",
    u"2ème année de CAP (en 2 ans) production",
    u"2ème année de CAP (en 2 ans) services",
    u"2nde professionnelle (BEP en 2 ans) production",
    u"2nde professionnelle (BEP en 2 ans) services",
    u"Terminale professionnelle (BEP en 2 ans) production",
    u"Terminale professionnelle (BEP en 2 ans) services",
    u"1ère professionnelle (BAC PRO en 2 ans) production",
    u"1ère professionnelle (BAC PRO en 2 ans) services",
    u"Terminale professionnelle (BAC PRO en 2 ans) production",
    u"Terminale professionnelle (BAC PRO en 2 ans) services",
    u"4ème technologique",
    u"3ème technologique et à voie professionnelle",
    u"Autres niveaux de second cycle professionnel",
};
static_assert(std::size(cLibellesFilieresPredefinies) == OCF_Pre_Pro_AutresPro);

}  // namespace

TXiFiliere_Base::TXiFiliere_Base() = default;

TXiFiliere::TXiFiliere() {
  FIndexGenreLibelleCourt = DeclarerIndex(true, {u"Genre", u"LibelleCourt"});
  FIndexOrigineCreation =
      DeclarerIndexConditionnel<&TXiFiliere_Base::ModeIndexationOrigineCreation>({u"OrigineCreation"});
}

bool TXiFiliere::EstModifiable(uint32_t ANumero) {
  return EstOrigineCreationDans(*this, ANumero, &TypeFiliere::OrigineCreation, OCF_Utilisateur, OCF_Utilisateur);
}

bool TXiFiliere::EstSupprimable(uint32_t ANumero) { return TXiFiliere::EstModifiable(ANumero); }

void TXiFiliere::InitialiserArticle(TypeFiliere& AArticle) {
  TXiFiliere_Base::InitialiserArticle(AArticle);
  AArticle.OrigineCreation = OCF_Utilisateur;
}

TypeModeIndexation TXiFiliere::ModeIndexationOrigineCreation(const TypeFiliere& AArticle) {
  return ::ModeIndexationOrigineCreation(AArticle.OrigineCreation, OCF_Pre_College_6eme, OCF_Pre_Pro_AutresPro);
}

Chaine TXiFiliere::GetLibelleCourt(uint32_t ANumero) const {
  if (!ArticleExiste(ANumero)) return Chaine();
  return static_cast<const TypeFiliere*>(RecordDeNumero(ANumero))->LibelleCourt;
}

TypeOrigineCreationFiliere TXiFiliere::OrigineDeLibelle(const Chaine& ALibelle) {
  const Chaine libelle = Trim(ALibelle);
  for (size_t i = 0; i < std::size(cLibellesFilieresPredefinies); ++i)
    if (AnsiSameText(libelle, cLibellesFilieresPredefinies[i])) return static_cast<TypeOrigineCreationFiliere>(i + 1);
  return OCF_Utilisateur;
}
