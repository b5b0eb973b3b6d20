#include "tables/common/UtilitaireFormatage.h"

#include <array>
#include <iterator>

#include "foundation/ChaineUtil.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"

namespace UtilitaireFormatage {

MK_DEFINIR_CLASSE(TUtilitaireTelephone, TClasseNonInstanciable, nullptr)
MK_DEFINIR_CLASSE(TUtilitaireDate, TClasseNonInstanciable, nullptr)
MK_DEFINIR_CLASSE(TUtilitaireChaine, TClasseNonInstanciable, nullptr)

namespace {

constexpr int32_t cLongueurTelephoneMasque = 12;
constexpr size_t cLongueurMaxTelephoneGroupe = 10;

// The initials that take "d'" rather than "de", in lower case.
constexpr const char16_t* cInitialesVoyellesEtH[] = {u"a", u"à", u"â", u"ä", u"e", u"é", u"è", u"ê",
                                                     u"ë", u"i", u"î", u"ï", u"o", u"ô", u"ö", u"ò",
                                                     u"u", u"û", u"ü", u"ù", u"y", u"h"};
static_assert(std::size(cInitialesVoyellesEtH) == 22);

bool CommencePar(const Chaine& ATexte, ChaineVue ADebut) {
  return !ADebut.empty() && ATexte.size() >= ADebut.size() && ChaineVue(ATexte).substr(0, ADebut.size()) == ADebut;
}

// The first character, a surrogate pair counting as one.
size_t LongueurPremierCaractere(const Chaine& ATexte) {
  if (ATexte.size() >= 2 && ATexte[0] >= 0xD800 && ATexte[0] <= 0xDBFF && ATexte[1] >= 0xDC00 &&
      ATexte[1] <= 0xDFFF)
    return 2;
  return ATexte.empty() ? 0 : 1;
}

}  // namespace

Chaine TUtilitaireTelephone::FormateNumeroDeTelephonePourTMaskEdit(const Chaine& ANumero) {
  const Chaine numero = Trim(ANumero);
  if (numero.empty()) return numero;
  return ChaineUtil::CompleterADroite(numero, cLongueurTelephoneMasque);
}

Chaine TUtilitaireTelephone::FormateNumeroDeTelephoneAvecEspaces(const Chaine& ANumero) {
  const Chaine numero = Trim(ANumero);
  if (numero.empty() || ANumero.size() > cLongueurMaxTelephoneGroupe) return numero;
  return Copy(numero, 1, 2) + u" " + Copy(numero, 3, 2) + u" " + Copy(numero, 5, 2) + u" " + Copy(numero, 7, 2) +
         u" " + Copy(numero, 9, 2);
}

Chaine TUtilitaireTelephone::FormateNumeroDeTelephonePortable(const TypeTelephonePortable& ATelephonePortable,
                                                             bool AAvecIndicatif) {
  const Chaine numero = FormateNumeroDeTelephoneAvecEspaces(ATelephonePortable.Numero);
  if (numero.empty()) return numero;
  const Chaine indicatif = Trim(ATelephonePortable.Indicatif);
  if (AAvecIndicatif && !indicatif.empty()) return u"(" + indicatif + u")" + u" " + numero;
  return numero;
}

Chaine TUtilitaireTelephone::StrTelephoneToNumeroTelephone(const Chaine& AStrTelephone) {
  Chaine numero = Trim(AStrTelephone);
  ChaineUtil::SupprimerCaracteres(numero, u" ./-");
  return numero;
}

Chaine TUtilitaireDate::GetFormatDateCourt(bool AAvecChiffre, bool AAvecAnnee) {
  Chaine format = AAvecChiffre ? u"dd/mm" : u"dd mmm";
  if (AAvecAnnee) format += AAvecChiffre ? u"/yy" : u" yy";
  return format;
}

Chaine TUtilitaireDate::GetFormatDateLong(bool AAvecAnnee) {
  Chaine format = u"dd mmmmm";
  if (AAvecAnnee) format += u" yyyy";
  return format;
}

Chaine TUtilitaireDate::GetFormatDatePourComparaison(bool AAvecHeure) {
  Chaine format = u"yyyymmdd";
  if (AAvecHeure) format += u"hhnn";
  return format;
}

Chaine TUtilitaireChaine::EnleveRetourChariot(const Chaine& AChaine) {
  return StringReplace(AChaine, u"\r\n", u" ", true, false);
}

Chaine TUtilitaireChaine::StrIntegerToCompare(int32_t AValeur, int32_t ALongueur) {
  Chaine texte = IntToStr(AValeur);
  if (static_cast<int64_t>(texte.size()) < ALongueur) texte.insert(0, ALongueur - texte.size(), u'0');
  return texte;
}

Chaine TUtilitaireChaine::StrIntegerToInverseCompare(int32_t AValeur) {
  // Unsigned arithmetic wraps as the 32-bit subtraction of the stored keys does.
  const auto inverse = static_cast<int32_t>(uint32_t{2147483647} - static_cast<uint32_t>(AValeur));
  return IntToStr(inverse);
}

bool TUtilitaireChaine::CommenceParUneVoyelleOuH(const Chaine& AChaine) {
  // The upper-case forms are computed once: the display code asks for every label it builds.
  static const std::array<Chaine, std::size(cInitialesVoyellesEtH)> majuscules = [] {
    std::array<Chaine, std::size(cInitialesVoyellesEtH)> formes;
    for (size_t i = 0; i < formes.size(); ++i) formes[i] = AnsiUpperCase(cInitialesVoyellesEtH[i]);
    return formes;
  }();
  for (size_t i = 0; i < majuscules.size(); ++i)
    if (CommencePar(AChaine, cInitialesVoyellesEtH[i]) || CommencePar(AChaine, majuscules[i])) return true;
  return false;
}

bool DiffereSansCasseNiAccents(const Chaine& A, const Chaine& B) {
  return ChaineUtil::ComparerSansAccents(Trim(A), Trim(B)) != 0;
}

void AjouterAvecSeparateur(Chaine& AAccumule, const Chaine& ATexte, const Chaine& ASeparateur) {
  if (AAccumule.empty()) {
    const size_t premier = LongueurPremierCaractere(ATexte);
    AAccumule = AnsiUpperCase(ChaineVue(ATexte).substr(0, premier)) + ATexte.substr(premier);
  } else {
    AAccumule += ASeparateur;
    AAccumule += ATexte;
  }
}

}  // namespace UtilitaireFormatage
