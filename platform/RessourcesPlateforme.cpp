#include "platform/RessourcesPlateforme.h"

const TResourceString rsEntierInvalide{"plateforme.EntierInvalide",
                                       u"'%s' n'est pas une valeur entière valide"};
const TResourceString rsReelInvalide{"plateforme.ReelInvalide",
                                     u"'%s' n'est pas une valeur en virgule flottante valide"};
const TResourceString rsFormatIncorrect{"plateforme.FormatIncorrect",
                                        u"Format '%s' incorrect ou incompatible avec l'argument"};
const TResourceString rsArgumentDateIncorrect{"plateforme.ArgumentDateIncorrect",
                                              u"Argument de date incorrect"};
const TResourceString rsArgumentHeureIncorrect{"plateforme.ArgumentHeureIncorrect",
                                               u"Argument d'heure incorrect"};
const TResourceString rsDateInvalide{"plateforme.DateInvalide", u"'%s' n'est pas une date valide"};
const TResourceString rsTailleFluxIncorrecte{"plateforme.TailleFluxIncorrecte", u"Taille de flux incorrecte"};
const TResourceString rsErreurLectureFlux{"plateforme.ErreurLectureFlux", u"Erreur de lecture du flux"};
const TResourceString rsErreurEcritureFlux{"plateforme.ErreurEcritureFlux",
                                           u"Erreur d'écriture dans le flux"};
const TResourceString rsPositionFluxIncorrecte{"plateforme.PositionFluxIncorrecte",
                                               u"Position de flux incorrecte"};
const TResourceString rsTailleFluxNonModifiable{"plateforme.TailleFluxNonModifiable",
                                                u"La taille de ce flux ne peut pas être modifiée"};
const TResourceString rsMemoireFluxInsuffisante{"plateforme.MemoireFluxInsuffisante",
                                                u"Mémoire insuffisante pour agrandir le flux mémoire"};
const TResourceString rsZlibEchecCompression{"plateforme.ZlibEchecCompression",
                                             u"Échec de la compression (code zlib %d)"};
const TResourceString rsZlibFluxCorrompu{"plateforme.ZlibFluxCorrompu", u"Flux compressé corrompu (%s)"};
const TResourceString rsZlibFluxTronque{"plateforme.ZlibFluxTronque", u"Flux compressé tronqué"};
const TResourceString rsZlibDonneesApresFlux{"plateforme.ZlibDonneesApresFlux",
                                             u"Données en trop après la fin du flux compressé"};
const TResourceString rsZlibTailleMaxDepassee{"plateforme.ZlibTailleMaxDepassee",
                                              u"Données décompressées au-delà de %d octets"};
const TResourceString rsErreurCreationFichier{"plateforme.ErreurCreationFichier",
                                              u"Impossible de créer le fichier \"%0:s\". %1:s"};
const TResourceString rsErreurOuvertureFichier{"plateforme.ErreurOuvertureFichier",
                                               u"Impossible d'ouvrir le fichier \"%0:s\". %1:s"};
const TResourceString rsErreurAccesFichier{"plateforme.ErreurAccesFichier",
                                           u"Erreur d'accès au fichier \"%0:s\". %1:s"};
const TResourceString rsDivisionParZero{"plateforme.DivisionParZero", u"Division par zéro"};
const TResourceString rsDebordementEntier{"plateforme.DebordementEntier", u"Débordement d'entier"};
const TResourceString rsOperationFlottanteIncorrecte{
    "plateforme.OperationFlottanteIncorrecte", u"Opération en virgule flottante incorrecte"};
const TResourceString rsDivisionFlottanteParZero{"plateforme.DivisionFlottanteParZero",
                                                 u"Division en virgule flottante par zéro"};
const TResourceString rsDebordementFlottant{"plateforme.DebordementFlottant",
                                            u"Débordement en virgule flottante"};
const TResourceString rsSousDebordementFlottant{"plateforme.SousDebordementFlottant",
                                                u"Dépassement inférieur en virgule flottante"};
const TResourceString rsErreurVerificationEtendue{"plateforme.ErreurVerificationEtendue",
                                                  u"Erreur de vérification d'étendue"};
const TResourceString rsDoublonsNonAutorises{"plateforme.DoublonsNonAutorises", u"Doublons non autorisés"};
const TResourceString rsIndiceListeHorsLimites{"plateforme.IndiceListeHorsLimites",
                                               u"Indice de liste hors limites (%d)"};
const TResourceString rsPageDeCodeInconnue{"plateforme.PageDeCodeInconnue", u"Page de code %d inconnue"};
const TResourceString rsGUIDInvalide{"plateforme.GUIDInvalide", u"'%s' n'est pas un GUID valide"};
const TResourceString rsGenerateurGUID{"plateforme.GenerateurGUID",
                                       u"Le générateur de GUID du système a échoué"};
const TResourceString rsElementIntrouvable{"plateforme.ElementIntrouvable", u"Elément introuvable"};
const TResourceString rsRessourceIntrouvable{"plateforme.RessourceIntrouvable", u"Ressource %s introuvable"};
const TResourceString rsEcritureFluxRessource{"plateforme.EcritureFluxRessource",
                                              u"Impossible d'écrire dans un flux de ressource en lecture seule"};
// XML documents.
const TResourceString rsXmlDocumentIncorrect{"plateforme.XmlDocumentIncorrect",
                                             u"Document XML incorrect (ligne %0:d, colonne %1:d) : %2:s"};
const TResourceString rsXmlDtdRefusee{"plateforme.XmlDtdRefusee",
                                      u"Document XML refusé : les déclarations DOCTYPE ne sont pas admises"};
const TResourceString rsXmlDocumentTropVolumineux{"plateforme.XmlDocumentTropVolumineux",
                                                  u"Document XML refusé : plus de %d octets"};
const TResourceString rsXmlNoeudAbsent{"plateforme.XmlNoeudAbsent",
                                       u"Opération impossible sur un nœud XML absent"};
const TResourceString rsXmlDocumentAbsent{"plateforme.XmlDocumentAbsent",
                                          u"Opération impossible sur un document XML absent"};
const TResourceString rsXmlAutreDocument{"plateforme.XmlAutreDocument",
                                         u"Le nœud XML '%s' appartient à un autre document"};
const TResourceString rsXmlHierarchieIncorrecte{"plateforme.XmlHierarchieIncorrecte",
                                                u"Le nœud XML '%0:s' ne peut être placé sous '%1:s'"};
const TResourceString rsXmlPasUnEnfant{"plateforme.XmlPasUnEnfant",
                                       u"Le nœud XML '%0:s' n'est pas un enfant de '%1:s'"};
const TResourceString rsXmlNomIncorrect{"plateforme.XmlNomIncorrect", u"'%s' n'est pas un nom XML valide"};
const TResourceString rsXmlCaractereInterdit{"plateforme.XmlCaractereInterdit",
                                             u"Le caractère de code %d n'est pas admis en XML"};
const TResourceString rsXmlCommentaireIncorrect{
    "plateforme.XmlCommentaireIncorrect", u"Un commentaire XML ne peut contenir '--' ni finir par '-' : '%s'"};
const TResourceString rsXmlCopieDocument{"plateforme.XmlCopieDocument",
                                         u"Un document XML ne peut être copié comme un nœud"};
const TResourceString rsXmlXPathIncorrecte{"plateforme.XmlXPathIncorrecte",
                                           u"Expression XPath incorrecte : '%0:s' (position %1:d)"};
const TResourceString rsXmlXPathSansNoeuds{"plateforme.XmlXPathSansNoeuds",
                                           u"L'expression XPath '%s' ne désigne pas des nœuds"};
const TResourceString rsXmlAttributsElementSeul{"plateforme.XmlAttributsElementSeul",
                                                u"Seul un élément XML porte des attributs ('%s')"};
// The HTTP client's message table.
const TResourceString rsHttpDelaiDepasse{"plateforme.HttpDelaiDepasse",
                                         u"Le délai d'attente de l'opération est dépassé."};
const TResourceString rsHttpErreurInterne{"plateforme.HttpErreurInterne", u"Une erreur interne s'est produite."};
const TResourceString rsHttpUrlIncorrecte{"plateforme.HttpUrlIncorrecte", u"L'URL n'est pas valide."};
const TResourceString rsHttpSchemaNonReconnu{"plateforme.HttpSchemaNonReconnu",
                                             u"Le schéma de l'URL n'est pas reconnu ou n'est pas pris en charge."};
const TResourceString rsHttpNomNonResolu{"plateforme.HttpNomNonResolu",
                                         u"Le nom du serveur n'a pas pu être résolu."};
const TResourceString rsHttpOperationAnnulee{"plateforme.HttpOperationAnnulee", u"L'opération a été annulée."};
const TResourceString rsHttpConnexionImpossible{"plateforme.HttpConnexionImpossible",
                                                u"Impossible d'établir une connexion avec le serveur."};
const TResourceString rsHttpConnexionInterrompue{"plateforme.HttpConnexionInterrompue",
                                                 u"La connexion avec le serveur a été interrompue."};
const TResourceString rsHttpReponseIncorrecte{"plateforme.HttpReponseIncorrecte",
                                              u"La réponse du serveur n'est pas valide."};
const TResourceString rsHttpRedirectionEchouee{"plateforme.HttpRedirectionEchouee", u"La redirection a échoué."};
const TResourceString rsHttpCanalSecuriseEnErreur{"plateforme.HttpCanalSecuriseEnErreur",
                                                  u"Une erreur s'est produite dans le canal sécurisé."};
const TResourceString rsHttpCertificatServeurRefuse{
    "plateforme.HttpCertificatServeurRefuse",
    u"Une erreur de sécurité s'est produite : le certificat du serveur n'a pas pu être vérifié."};
const TResourceString rsRegistreSucces{"plateforme.RegistreSucces", u"L'opération a réussi."};
const TResourceString rsRegistreIntrouvable{"plateforme.RegistreIntrouvable", u"Le fichier spécifié est introuvable."};
const TResourceString rsRegistreAccesRefuse{"plateforme.RegistreAccesRefuse", u"Accès refusé."};
const TResourceString rsRegistreParametreIncorrect{"plateforme.RegistreParametreIncorrect", u"Paramètre incorrect."};
const TResourceString rsRegistrePlusDeDonnees{"plateforme.RegistrePlusDeDonnees",
                                              u"Plus de données sont disponibles."};
const TResourceString rsRegistreEndommage{"plateforme.RegistreEndommage",
                                          u"La base de données de configuration du registre est endommagée."};
const TResourceString rsRegistreLectureImpossible{"plateforme.RegistreLectureImpossible",
                                                  u"Le fichier du registre n'a pas pu être lu."};
const TResourceString rsRegistreEcritureImpossible{"plateforme.RegistreEcritureImpossible",
                                                   u"Le fichier du registre n'a pas pu être écrit."};
const TResourceString rsRegistreClefSupprimee{"plateforme.RegistreClefSupprimee",
                                              u"La clé de registre a été supprimée."};
const TResourceString rsRegistreErreurInconnue{"plateforme.RegistreErreurInconnue", u"Erreur de registre %d."};
const TResourceString rsTranstypageIncorrect{"plateforme.TranstypageIncorrect", u"Transtypage de classe incorrect"};
const TResourceString rsErreurAbstraite{"plateforme.ErreurAbstraite", u"Erreur abstraite"};
const TResourceString rsEchecAssertion{"plateforme.EchecAssertion", u"Echec de l'assertion"};
const TResourceString rsAssertionLocalisee{"plateforme.AssertionLocalisee", u"%s (%s, ligne %d)"};
const TResourceString rsFichierUtiliseAutreProcessus{"plateforme.FichierUtiliseAutreProcessus",
                                                     u"Le fichier %s est utilisé par un autre processus"};
const TResourceString rsImageBitmapInvalide{"plateforme.ImageBitmapInvalide", u"Image bitmap invalide"};
const TResourceString rsPixelHorsImage{"plateforme.PixelHorsImage", u"Pixel (%d, %d) hors de l'image"};
const TResourceString rsImageTropGrande{"plateforme.ImageTropGrande", u"Image trop grande : %d x %d pixels"};
const TResourceString rsMotifExpressionIncorrect{"plateforme.MotifExpressionIncorrect",
                                                 u"Expression régulière \"%s\" incorrecte en position %d : %s"};
const TResourceString rsEchecExpressionReguliere{"plateforme.EchecExpressionReguliere",
                                                 u"Échec de l'expression régulière \"%s\" : %s"};
const TResourceString rsTlsCertificatIllisible{"plateforme.TlsCertificatIllisible",
                                               u"Le certificat \"%s\" ne peut pas être chargé : %s"};
const TResourceString rsTlsCleIllisible{"plateforme.TlsCleIllisible",
                                        u"La clé privée \"%s\" ne peut pas être chargée : %s"};
const TResourceString rsCertificatIllisible{"plateforme.CertificatIllisible", u"Le certificat ne peut pas être lu : %s"};
const TResourceString rsCleCertificatIllisible{"plateforme.CleCertificatIllisible",
                                               u"La clé privée ne peut pas être lue : %s"};
const TResourceString rsCleCertificatDifferente{"plateforme.CleCertificatDifferente",
                                                u"La clé privée n'est pas celle du certificat"};
const TResourceString rsPkcs12Illisible{"plateforme.Pkcs12Illisible", u"Le fichier PKCS #12 ne peut pas être lu : %s"};
const TResourceString rsCertificatNonEnregistre{"plateforme.CertificatNonEnregistre",
                                                u"Le certificat ne peut pas être enregistré dans \"%s\" : %s"};
const TResourceString rsProgrammePEIncorrect{"plateforme.ProgrammePEIncorrect",
                                             u"Le programme ne peut pas être modifié : %s"};
const TResourceString rsProgrammePETronque{"plateforme.ProgrammePETronque", u"ses en-têtes sont tronqués (%s)"};
const TResourceString rsProgrammePESignature{"plateforme.ProgrammePESignature",
                                             u"ce n'est pas un programme Windows"};
const TResourceString rsProgrammePEFormat{"plateforme.ProgrammePEFormat", u"ses en-têtes sont incorrects (%s)"};
const TResourceString rsProgrammePESection{"plateforme.ProgrammePESection",
                                           u"la section %s sort du fichier ou en chevauche une autre"};
const TResourceString rsProgrammePERessources{"plateforme.ProgrammePERessources",
                                              u"son répertoire de ressources est incorrect (%s)"};
const TResourceString rsProgrammePEBoucle{"plateforme.ProgrammePEBoucle",
                                          u"son répertoire de ressources boucle ou est trop profond"};
const TResourceString rsProgrammePEPlace{"plateforme.ProgrammePEPlace",
                                         u"la place manque pour ses ressources (%s)"};
const TResourceString rsImageJpegIllisible{"plateforme.ImageJpegIllisible", u"Image JPEG illisible : %s"};
const TResourceString rsImageJpegVide{"plateforme.ImageJpegVide", u"le flux est vide"};
const TResourceString rsImageJpegTropLongue{"plateforme.ImageJpegTropLongue",
                                            u"le flux fait %d octets, au plus %d sont admis"};
const TResourceString rsImageJpegTropGrande{"plateforme.ImageJpegTropGrande",
                                            u"l'image fait %d x %d pixels, au plus %d de côté et %d en tout sont admis"};
const TResourceString rsImageJpegTropDeScans{"plateforme.ImageJpegTropDeScans",
                                             u"l'image progressive a plus de %d passes"};
const TResourceString rsImageJpegTropDeMemoire{
    "plateforme.ImageJpegTropDeMemoire", u"l'image de %d x %d pixels demande plus de %d octets pour être décodée"};
const TResourceString rsImageJpegPixelsIncorrects{"plateforme.ImageJpegPixelsIncorrects",
                                                  u"les dimensions ne correspondent pas aux pixels donnés"};
