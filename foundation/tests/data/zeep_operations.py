# Loads a WSDL document with python3-zeep and prints, for each service and
# port, its address and each operation with its action and signature.
# Zeep fetches the SOAP encoding schema from its namespace address when a
# schema refers to it; the tests run without network, so a minimal copy of
# the two declarations that WSDL documents use is given here.
import sys

import zeep
from zeep.transports import Transport

ENCODAGE_SOAP = b"""<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema"
 targetNamespace="http://schemas.xmlsoap.org/soap/encoding/" xmlns:tns="http://schemas.xmlsoap.org/soap/encoding/">
 <xs:attribute name="arrayType" type="xs:string"/>
 <xs:complexType name="Array">
  <xs:sequence><xs:any minOccurs="0" maxOccurs="unbounded" processContents="lax"/></xs:sequence>
  <xs:attribute ref="tns:arrayType"/>
 </xs:complexType>
</xs:schema>"""


class TransportSansReseau(Transport):
    def load(self, url):
        if url.rstrip("/") == "http://schemas.xmlsoap.org/soap/encoding":
            return ENCODAGE_SOAP
        if url.startswith("http:") or url.startswith("https:"):
            raise RuntimeError("no network in tests: " + url)
        return super().load(url)


client = zeep.Client(sys.argv[1], transport=TransportSansReseau())
for service in client.wsdl.services.values():
    print(service.name)
    for port in service.ports.values():
        print(port.name, port.binding_options["address"])
        for nom, operation in sorted(port.binding._operations.items()):
            print(nom, operation.soapaction, operation.input.signature(), "->", operation.output.signature())
