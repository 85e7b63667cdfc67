#!/usr/bin/env python3
"""Writes the hand-made workbooks of this folder (run it here; the output is deterministic).

book.xlsx, book.ods and book.xls are made from book.gnumeric by Gnumeric:
    ssconvert -T Gnumeric_Excel:xlsx2 book.gnumeric book.xlsx
    ssconvert -T Gnumeric_OpenCalc:odf book.gnumeric book.ods
    ssconvert -T Gnumeric_Excel:excel_biff8 book.gnumeric book.xls
"""
import struct
import zipfile

STAMP = (2024, 1, 1, 0, 0, 0)
MAIN = 'xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"'
RELS = 'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"'
REL_TYPE = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships/'


def write_zip(name, parts, stored_first=False):
    with zipfile.ZipFile(name, 'w') as z:
        for i, (path, text) in enumerate(parts):
            info = zipfile.ZipInfo(path, STAMP)
            info.compress_type = (zipfile.ZIP_STORED if stored_first and i == 0
                                  else zipfile.ZIP_DEFLATED)
            z.writestr(info, text.encode('utf-8'))


def xlsx(name, sheets, shared=None, styles=None, date1904=False, extra_relationships=()):
    """sheets: list of (name, part or None for a chart sheet, xml)."""
    relationships = []
    entries = []
    parts = [('[Content_Types].xml',
              '<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats.org/'
              'package/2006/content-types"/>'),
             ('_rels/.rels',
              '<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/'
              'package/2006/relationships"><Relationship Id="rId1" Type="' + REL_TYPE +
              'officeDocument" Target="xl/workbook.xml"/></Relationships>')]
    for i, (sheet, target, xml) in enumerate(sheets, 1):
        kind = 'worksheet' if xml is not None else 'chartsheet'
        relationships.append(f'<Relationship Id="rId{i}" Type="{REL_TYPE}{kind}" '
                             f'Target="{target}"/>')
        entries.append(f'<sheet name="{sheet}" sheetId="{i}" r:id="rId{i}"/>')
        if xml is not None:
            path = target[1:] if target.startswith('/') else 'xl/' + target
            parts.append((path, f'<?xml version="1.0"?><worksheet {MAIN}><sheetData>{xml}'
                                '</sheetData></worksheet>'))
    if shared is not None:
        relationships.append(f'<Relationship Id="rIdS" Type="{REL_TYPE}sharedStrings" '
                             'Target="sharedStrings.xml"/>')
        parts.append(('xl/sharedStrings.xml',
                      f'<?xml version="1.0"?><sst {MAIN}>' + ''.join(shared) + '</sst>'))
    if styles is not None:
        relationships.append(f'<Relationship Id="rIdT" Type="{REL_TYPE}styles" '
                             'Target="styles.xml"/>')
        parts.append(('xl/styles.xml', f'<?xml version="1.0"?><styleSheet {MAIN}>{styles}'
                                       '</styleSheet>'))
    relationships.extend(extra_relationships)
    pr = '<workbookPr date1904="1"/>' if date1904 else ''
    parts.append(('xl/workbook.xml', f'<?xml version="1.0"?><workbook {MAIN} {RELS}>{pr}'
                                     '<sheets>' + ''.join(entries) + '</sheets></workbook>'))
    parts.append(('xl/_rels/workbook.xml.rels',
                  '<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/'
                  'package/2006/relationships">' + ''.join(relationships) + '</Relationships>'))
    write_zip(name, parts)


# What Excel itself writes: shared and rich texts, a phonetic guide, an escaped line break,
# built-in and own number formats, the 1904 date system, cells and rows without a reference,
# an error, a formula's text, a boolean, an ISO date cell, and a chart sheet in the list.
xlsx('excel-style.xlsx',
     [('Data', 'worksheets/sheet1.xml',
       '<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>4</v></c>'
       '<c r="C1" t="inlineStr"><is><t>\u00dcn\u00efcode \u2713</t></is></c></row>'
       '<row r="2"><c r="A2" t="s"><v>1</v></c><c r="B2" s="1"><v>0</v></c>'
       '<c r="C2" t="e"><v>#N/A</v></c></row>'
       '<row><c t="s"><v>2</v></c><c s="1"><v>45366.5</v></c></row>'
       '<row r="5"><c r="A5" t="str"><f>A1&amp;"!"</f><v>Name!</v></c>'
       '<c r="B5" s="2"><v>3.5</v></c><c r="C5" t="b"><v>1</v></c>'
       '<c r="D5" t="d"><v>2024-03-15T10:00:00</v></c></row>'
       '<row r="6"><c r="A6" t="s"><v>3</v></c><c r="B6"><v>1.0E-3</v></c>'
       '<c r="C6" s="1"/></row>'),
      ('Chart1', 'chartsheets/sheet1.xml', None),
      ('Notes', '/xl/worksheets/sheet2.xml',
       '<row r="1"><c r="A1" t="inlineStr"><is><t>only</t></is></c></row>')],
     shared=['<si><t>Name</t></si>',
             '<si><r><rPr><b/></rPr><t>Bold</t></r><r><t xml:space="preserve"> and plain</t>'
             '</r></si>',
             '<si><t>\u6771\u4eac</t><rPh sb="0" eb="2"><t>\u30c8\u30a6\u30ad\u30e7\u30a6</t>'
             '</rPh><phoneticPr fontId="0"/></si>',
             '<si><t>line_x000D_\nbreak</t></si>',
             '<si><t>Date</t></si>'],
     styles='<numFmts count="1"><numFmt numFmtId="164" formatCode="&quot;Total &quot;0.00"/>'
            '</numFmts><cellStyleXfs count="1"><xf numFmtId="22"/></cellStyleXfs>'
            '<cellXfs count="3"><xf numFmtId="0"/><xf numFmtId="14"/><xf numFmtId="164"/>'
            '</cellXfs>',
     date1904=True)

# A sheet that claims the largest size a workbook has: a cell in A1 and one in XFD1048576.
xlsx('far-cell.xlsx',
     [('Sheet1', 'worksheets/sheet1.xml',
       '<row r="1"><c r="A1" t="inlineStr"><is><t>x</t></is></c></row>'
       '<row r="1048576"><c r="XFD1048576" t="inlineStr"><is><t>y</t></is></c></row>')])

# A zip that is no workbook (a word processor's document).
write_zip('document.zip', [('word/document.xml', '<document/>')])


def ods(name, tables):
    office = ('xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
              'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
              'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"')
    content = (f'<?xml version="1.0"?><office:document-content {office}><office:body>'
               '<office:spreadsheet>' + ''.join(tables) +
               '</office:spreadsheet></office:body></office:document-content>')
    write_zip(name, [('mimetype', 'application/vnd.oasis.opendocument.spreadsheet'),
                     ('content.xml', content)], stored_first=True)


# One text repeated over the largest sheet OpenDocument programs make.
ods('repeated.ods',
    ['<table:table table:name="Big"><table:table-row table:number-rows-repeated="1048576">'
     '<table:table-cell table:number-columns-repeated="16384" office:value-type="string">'
     '<text:p>x</text:p></table:table-cell></table:table-row></table:table>'])

# What OpenDocument programs write beside the plain cells: spaces, tabs and line breaks as
# elements, spans, two paragraphs, a comment, repeated cells and rows, percentages, times, an
# error kept only as shown, and rows inside a header and a group.
ods('odf-style.ods',
    ['<table:table table:name="Styled"><table:table-header-rows><table:table-row>'
     '<table:table-cell office:value-type="string"><text:p>a<text:s text:c="3"/>b<text:tab/>c'
     '</text:p></table:table-cell>'
     '<table:table-cell office:value-type="string"><office:annotation><text:p>note</text:p>'
     '</office:annotation><text:p>first</text:p><text:p><text:span>second</text:span>'
     '<text:line-break/>third</text:p></table:table-cell>'
     '</table:table-row></table:table-header-rows>'
     '<table:table-row-group><table:table-row table:number-rows-repeated="2">'
     '<table:table-cell table:number-columns-repeated="2" office:value-type="percentage" '
     'office:value="0.25"><text:p>25%</text:p></table:table-cell>'
     '<table:table-cell office:value-type="time" office:time-value="PT13H45M30S">'
     '<text:p>13:45:30</text:p></table:table-cell></table:table-row></table:table-row-group>'
     '<table:table-row><table:covered-table-cell/><table:table-cell office:value-type="string" '
     'office:string-value=""><text:p>Err:502</text:p></table:table-cell>'
     '<table:table-cell office:value-type="currency" office:value="-1.5">'
     '<text:p>-$1.50</text:p></table:table-cell></table:table-row>'
     '<table:table-row table:number-rows-repeated="1048572"><table:table-cell '
     'table:number-columns-repeated="1024"/></table:table-row></table:table>'])


def patch_declared_size(name, source, part, size):
    """Copies a zip, declaring `size` unpacked bytes for one part in its directory."""
    data = bytearray(open(source, 'rb').read())
    at = 0
    while True:
        at = data.index(b'PK\x01\x02', at)
        length = struct.unpack_from('<H', data, at + 28)[0]
        if data[at + 46:at + 46 + length] == part.encode():
            struct.pack_into('<I', data, at + 24, size)
            break
        at += 4
    open(name, 'wb').write(bytes(data))


# A zip bomb's directory: the sheet claims 2 GB unpacked.
patch_declared_size('claims-2gb.xlsx', 'far-cell.xlsx', 'xl/worksheets/sheet1.xml', 0x80000000)
