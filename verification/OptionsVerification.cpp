#include "verification/OptionsVerification.h"

MK_DEFINIR_CLASSE(TOptionsVerificationArticle, TImplOptionsVerification, nullptr)

IPtr<IOptionsVerification> CreerOptionsVerification(TypeOptionsVerification AOptions) {
  return IPtr<IOptionsVerification>(new TImplOptionsVerification(AOptions));
}

Chaine TChaineVerification::StrOptionVerification(int32_t AOption) {
  switch (AOption) {
    case OV_AvecCorrection:
      return u"OV_AvecCorrection";
    case OV_ArretSurErreur:
      return u"OV_ArretSurErreur";
    case OV_AvecMessage:
      return u"OV_AvecMessage";
    case OV_InvocationManuelle:
      return u"OV_InvocationManuelle";
    default:
      return u"Inconnu";
  }
}

Chaine TChaineVerification::StrOptionsVerification(TypeOptionsVerification AOptions) {
  Chaine texte;
  int32_t debut = -1;
  int32_t longueur = 0;
  const auto fermer = [&](int32_t ADernier) {
    if (!texte.empty()) texte += u",";
    if (longueur > 1) texte += StrOptionVerification(debut) + u"..";
    texte += StrOptionVerification(ADernier);
    debut = -1;
    longueur = 0;
  };
  for (int32_t membre = OV_AvecCorrection; membre <= OV_InvocationManuelle; ++membre) {
    if ((AOptions & (1u << membre)) != 0) {
      if (debut < 0) debut = membre;
      ++longueur;
    } else if (debut >= 0) {
      fermer(membre - 1);
    }
  }
  if (debut >= 0) fermer(OV_InvocationManuelle);
  return u"[" + texte + u"]";
}

TOptionsVerificationArticle* OptionsArticle(IOptionsVerification* AOptions) {
  return dynamic_cast<TOptionsVerificationArticle*>(AOptions);
}

bool PremiereCorrectionArticle(IOptionsVerification* AOptions) {
  const TOptionsVerificationArticle* options = OptionsArticle(AOptions);
  return options != nullptr && options->NombreCorrections == 1;
}

bool CorrectionRepetee(IOptionsVerification* AOptions) {
  const TOptionsVerificationArticle* options = OptionsArticle(AOptions);
  return options != nullptr && options->NombreCorrections > 1;
}

void RetesterArticle(IOptionsVerification* AOptions) {
  if (TOptionsVerificationArticle* options = OptionsArticle(AOptions)) options->ContinuerArticle = true;
}

void TerminerArticle(IOptionsVerification* AOptions) {
  if (TOptionsVerificationArticle* options = OptionsArticle(AOptions)) options->ContinuerArticle = false;
}
