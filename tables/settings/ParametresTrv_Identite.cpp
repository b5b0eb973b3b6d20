#include "tables/settings/ParametresTrv_Identite.h"

#include "foundation/FluxSerialisable.h"
#include "foundation/OutilsSerialisation.h"
#include "foundation/ParametresTypes.h"
#include "platform/Bitmap.h"
#include "platform/ErreursClasses.h"
#include "platform/Ressources.h"
#include "tables/common/RessourcesTablesReference.h"

MK_DEFINIR_CLASSE(TParametresIdentite, TParametresBase, nullptr)

TParametresIdentite::TParametresIdentite()
    : FBitmapSignature(new TBitmap()), FBitmapSignatureAdj(new TBitmap()), FBitmapCachet(new TBitmap()) {
  // The images travel as streams held by object values: a peer must be able
  // to read both classes back by name.
  {
    TVerrouMetaInfo verrou;
    TParametreObject::GetMetaInfoClasse();
  }
  DeclarerFluxSerialisable();
}

TParametresIdentite::~TParametresIdentite() {
  delete FBitmapSignature;
  delete FBitmapSignatureAdj;
  delete FBitmapCachet;
}

void TParametresIdentite::Initialiser() {
  for (TBitmap** image : {&FBitmapSignature, &FBitmapSignatureAdj, &FBitmapCachet}) {
    TBitmap* nouvelle = new TBitmap();
    delete *image;
    *image = nouvelle;
  }
}

void TParametresIdentite::ExecuterOperation(uint32_t AOperation, TDictionnaireParametres& AParametres) {
  if (AOperation < cOperationBitmapSignature || AOperation > cOperationBitmapCachet) return;
  TCustomParametre* parametre = AParametres.GetParametre(u"");
  if (!parametre) return;
  auto* objet = dynamic_cast<TParametreObject*>(parametre);
  TFluxSerialisable* flux = objet ? dynamic_cast<TFluxSerialisable*>(objet->GetValeur()) : nullptr;
  if (!flux) throw EInvalidCast(LoadResString(rsIdentiteImageAttendue));
  flux->SetPosition(0);
  TBitmap image;
  image.LoadFromStream(*flux);
  switch (AOperation) {
    case cOperationBitmapSignature:
      SetBitmapSignature(image);
      break;
    case cOperationBitmapSignatureAdj:
      SetBitmapSignatureAdj(image);
      break;
    default:
      SetBitmapCachet(image);
      break;
  }
}

void TParametresIdentite::SetBitmapSignature(const TBitmap& AImage) {
  ChangerImage(FBitmapSignature, AImage, cOperationBitmapSignature);
}

void TParametresIdentite::SetBitmapSignatureAdj(const TBitmap& AImage) {
  ChangerImage(FBitmapSignatureAdj, AImage, cOperationBitmapSignatureAdj);
}

void TParametresIdentite::SetBitmapCachet(const TBitmap& AImage) {
  ChangerImage(FBitmapCachet, AImage, cOperationBitmapCachet);
}

void TParametresIdentite::ChangerImage(TBitmap*& AChamp, const TBitmap& AImage, uint32_t AOperation) {
  // Images are not announced to the persistence: a rollback keeps them.
  if (AImage.Empty()) {
    TBitmap* vide = new TBitmap();
    delete AChamp;
    AChamp = vide;
  } else {
    AChamp->Assign(AImage);
  }
  if (SansEnregistrement()) return;
  auto* flux = new TFluxSerialisable();
  IPtr<ICustomParametre> valeur;
  try {
    AChamp->SaveToStream(*flux);
    flux->SetPosition(0);
  } catch (...) {
    delete flux;
    throw;
  }
  TParametreObject* parametre = TParametreObject::Create(u"", flux);
  // The parameter owns the stream from here on.
  parametre->SetLibererValeur(true);
  valeur = parametre;
  TTableauParametres valeurs;
  int32_t nombre = 0;
  AjouterParametre(valeurs, valeur, nombre);
  valeurs.SetLength(nombre);
  EnregistrerOperation(AOperation, valeurs, false);
}
